#include "engine/storage/key_value_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

#include "engine/base/log.h"
#include "engine/storage/disk.h"
#include "engine/storage/json_text.h"
#include "engine/storage/salvage.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// Between two writes, so that dragging a slider doesn't keep the disk busy.
constexpr std::chrono::milliseconds kRest(100);
/// How long the start waits for a saves folder that another program holds, before it reads without it. The
/// game opens two files there, so it waits about a second in all.
constexpr std::chrono::milliseconds kPatienceAtStart(500);
/// How long a write waits for the folder before the changes wait again, and before the player is told.
constexpr std::chrono::milliseconds kPatience(100);
constexpr std::chrono::milliseconds kPatienceToTell(1000);
/// How long the end waits for changes to be written; for the game's two files, three seconds at most.
constexpr std::chrono::milliseconds kPatienceAtEnd(1500);

using Clock = std::chrono::steady_clock;

std::string TextOf(const KeyValueFile::Item& item);

/// A number that is written back in the same text is kept as its value, and any other as that text; so a
/// number that the game doesn't write never changes, and one that it reads still loads (see `NumberOf`).
KeyValueFile::Item NumberItem(std::string_view text) {
  const char* end = text.data() + text.size();
  std::int64_t whole = 0;
  if (const auto read = std::from_chars(text.data(), end, whole); read.ec == std::errc() && read.ptr == end) {
    if (TextOf(whole) == text) return whole;
  } else if (const std::optional<double> number = JsonNumber(text); number && TextOf(*number) == text) {
    return *number;
  }
  return KeyValueFile::Verbatim{std::string(text)};
}

/// What the text of one JSON value holds, as a store keeps it.
KeyValueFile::Item ItemOf(std::string_view text) {
  if (JsonNumberEnd(text, 0) == text.size()) return NumberItem(text);
  if (text.front() == '{' || text.front() == '[' || text.front() == 'n')
    return KeyValueFile::Verbatim{std::string(text)};
  const Json value = Json::parse(text.begin(), text.end());
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) return value.get<std::string>();
  return KeyValueFile::Verbatim{std::string(text)};
}

/// True when the text is a JSON object, all of it sound.
bool IsWholeObject(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const size_t start = text.find_first_not_of(" \t\r\n");
  return start != std::string_view::npos && text[start] == '{' && IsJsonValue(text);
}

std::string TextOf(const KeyValueFile::Item& item) {
  return std::visit(
      [](const auto& value) -> std::string {
        if constexpr (std::same_as<std::decay_t<decltype(value)>, KeyValueFile::Verbatim>) {
          return value.json;
        } else {
          return Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
        }
      },
      item);
}

/// One member to a line, as `"key": value`, in the order of the keys.
std::string Serialize(const KeyValueFile::Items& items) {
  std::string text = "{";
  for (const auto& [key, item] : items) {
    text += text.size() == 1 ? "\n  " : ",\n  ";
    text += Json(key).dump(-1, ' ', false, Json::error_handler_t::replace) + ": " + TextOf(item);
  }
  return text + (items.empty() ? "}\n" : "\n}\n");
}

}  // namespace

KeyValueFile::KeyValueFile(fs::path path) : path_(std::move(path)) {
  std::error_code failure;
  if (path_.empty() || !fs::is_directory(path_.parent_path(), failure)) return;
  Stored stored;
  try {
    const FolderLock lock(path_.parent_path(), kPatienceAtStart);
    if (lock.Failure()) {
      // Without a lock no draft can be known to be a dead game's.
      TellUnlocked(lock.Failure());
      stored = ReadFromDisk();
    } else if (lock.Held()) {
      // Under the lock no other game is writing, so every draft that is left belongs to a game that died.
      // Beside a link too, where a game that didn't follow links wrote its drafts.
      RemoveDrafts(path_);
      if (const fs::path file = FollowLinks(path_); file != path_) RemoveDrafts(file);
      stored = ReadFromDisk();
    } else {
      TellLocked();
      stored = ReadWithoutLock();
    }
  } catch (const std::system_error& failure) {
    stored.problem = failure.code().message();
  }
  if (!stored.items && stored.salvaged) {
    // A disk that is full may have room later, so each write tries to mend it again.
    LogWarning(
        "{} can't be mended ({}); it is left as it is for now, and every value in it that still reads is "
        "used. Each change tries again, and the end names the changes that weren't saved.",
        path_.string(), stored.problem);
    troubles_ |= kUnwritable;
    hasWarned_ = true;
    items_ = std::move(*stored.salvaged);
    return;
  }
  if (!stored.items) {
    LogWarning(
        "{} can't be read ({}); it is left as it is, and changes will not be saved until the game ends.",
        path_.string(), stored.problem);
    troubles_ |= kUnreadable;
    path_.clear();
    return;
  }
  items_ = std::move(*stored.items);
}

KeyValueFile::~KeyValueFile() {
  {
    const std::scoped_lock lock(mutex_);
    closing_ = true;
  }
  wake_.notify_one();
  if (writer_.joinable()) writer_.join();
}

std::string KeyValueFile::JsonOf(const Item& item) { return TextOf(item); }

KeyValueFile::Parsed KeyValueFile::Parse(const std::string& text) {
  Parsed parsed;
  parsed.damaged = !IsWholeObject(text);
  ReadMembers(
      text,
      [&](std::string key, std::string_view value) {
        parsed.items.insert_or_assign(std::move(key), ItemOf(value));
      },
      !parsed.damaged);
  return parsed;
}

KeyValueFile::Stored KeyValueFile::ReadFromDisk() {
  FileContents contents = ReadStoredFile(path_);
  if (contents.kind == FileContents::Kind::Missing) return {.items = Items()};
  if (contents.kind == FileContents::Kind::Unreadable) return {.problem = contents.reason};
  Parsed parsed;
  // A link to something that isn't a file is set aside itself, and never what it points at.
  fs::path damaged = path_;
  if (contents.kind == FileContents::Kind::NotAFile) {
    parsed.damaged = true;
  } else {
    parsed = Parse(contents.text);
    damaged = FollowLinks(path_);
    contents.reason = parsed.items.empty() ? "nothing in it could be read" : "some of it could not be read";
  }
  if (!parsed.damaged) return {.items = std::move(parsed.items)};
  const auto leftAlone = [&](const std::string& why) {
    Stored left{.problem = "it is damaged and can't be set aside: " + why};
    if (contents.kind == FileContents::Kind::Text) left.salvaged = std::move(parsed.items);
    return left;
  };
  const std::string mended = Serialize(parsed.items);
  if (mended.size() > kMaxStoredFileSize) {
    return leftAlone(fmt::format("what still reads of it is larger than {} MiB", kMaxStoredFileMiB));
  }
  try {
    const SetAsideFile aside = SetAside(damaged, mended);
    LogWarning("{} was set aside as {}, since {}.", path_.string(), aside.aside.filename().string(),
               contents.reason);
    if (aside.unsynced) {
      LogWarning(
          "The mended {} is in place, but its folder couldn't be synced ({}), so a crash may yet bring "
          "back the damaged one.",
          path_.string(), aside.unsynced.message());
    }
  } catch (const std::system_error& failure) {
    return leftAlone(failure.code().message());
  }
  troubles_ |= kSetAside;
  return {.items = std::move(parsed.items)};
}

KeyValueFile::Stored KeyValueFile::ReadWithoutLock() const {
  FileContents contents = ReadStoredFile(path_);
  if (contents.kind == FileContents::Kind::Unreadable) return {.problem = contents.reason};
  if (contents.kind != FileContents::Kind::Text) return {.items = Items()};
  return {.items = Parse(contents.text).items};
}

const KeyValueFile::Item* KeyValueFile::Find(std::string_view key) const {
  const auto found = items_.find(key);
  return found == items_.end() ? nullptr : &found->second;
}

std::optional<double> KeyValueFile::NumberOf(const Item* item) {
  if (const auto* number = std::get_if<double>(item)) return *number;
  const auto* verbatim = std::get_if<Verbatim>(item);
  return verbatim ? JsonNumber(verbatim->json) : std::nullopt;
}

// Even a value that this run already holds is carried to the disk: another game may have changed it there
// since, and the player's latest word is this one. A write that would change nothing on disk is skipped.
void KeyValueFile::Set(std::string_view key, Item item) {
  items_.insert_or_assign(std::string(key), item);
  Schedule(std::string(key), {[item = std::move(item)](const Item*) { return item; }});
}

void KeyValueFile::Update(std::string_view key, Merge merge) {
  const auto held = items_.find(key);
  Item mine = merge(held == items_.end() ? nullptr : &held->second);
  items_.insert_or_assign(std::string(key), std::move(mine));
  Schedule(std::string(key), {std::move(merge), true});
}

void KeyValueFile::Add(Changes& changes, const std::string& key, Change change, bool earlier) {
  const auto found = changes.find(key);
  if (found == changes.end()) {
    changes.emplace(key, std::move(change));
    return;
  }
  Change first = std::move(earlier ? change : found->second);
  Change then = std::move(earlier ? found->second : change);
  if (!then.onto) {
    found->second = std::move(then);
    return;
  }
  found->second = {[before = std::move(first.make), after = std::move(then.make)](const Item* stored) {
                     const Item between = before(stored);
                     return after(&between);
                   },
                   first.onto};
}

void KeyValueFile::Schedule(const std::string& key, Change change) {
  if (path_.empty()) return;
  {
    const std::scoped_lock lock(mutex_);
    Add(unwritten_, key, std::move(change));
  }
  if (!writer_.joinable()) writer_ = std::thread(&KeyValueFile::WriteUntilClosed, this);
  wake_.notify_one();
}

void KeyValueFile::WriteUntilClosed() {
  std::unique_lock lock(mutex_);
  std::optional<Clock::time_point> end;
  std::optional<Clock::time_point> heldSince;
  for (;;) {
    wake_.wait(lock, [this] { return !unwritten_.empty() || closing_; });
    if (closing_ && !end) end = Clock::now() + kPatienceAtEnd;
    if (unwritten_.empty()) return;
    const auto left =
        end ? std::chrono::duration_cast<std::chrono::milliseconds>(*end - Clock::now()) : kPatience;
    lock.unlock();
    const Outcome outcome = TryToWrite(std::clamp(left, std::chrono::milliseconds(0), kPatience));
    lock.lock();
    const Clock::time_point now = Clock::now();
    if (outcome == Outcome::Held && !heldSince) heldSince = now;
    if (outcome != Outcome::Held) heldSince.reset();
    if (heldSince && now - *heldSince >= kPatienceToTell) TellLocked();
    // At the end, changes that a folder held elsewhere or one that can't be written cost are named.
    if (end && (outcome == Outcome::Failed || (outcome == Outcome::Held && now >= *end))) {
      std::string keys;
      for (const auto& [key, change] : unwritten_) keys += (keys.empty() ? "" : ", ") + key;
      if (outcome == Outcome::Held) {
        LogWarning("Another program still holds the folder of {}, so these changes were not saved: {}.",
                   path_.string(), keys);
      } else {
        LogWarning("{} still can't be written, so these changes were not saved: {}.", path_.string(), keys);
      }
      return;
    }
    // Another program's lock is asked for again at once, since asking waited; a full disk may have room
    // again later.
    if (outcome == Outcome::Held) continue;
    wake_.wait_for(lock, outcome == Outcome::Written ? kRest : 50 * kRest, [this] { return closing_; });
  }
}

KeyValueFile::Outcome KeyValueFile::TryToWrite(std::chrono::milliseconds patience) {
  std::string failure;
  Changes changes;
  try {
    const FolderLock lock(path_.parent_path(), patience);
    if (lock.Failure()) TellUnlocked(lock.Failure());
    if (!lock.Held() && !lock.Failure()) return Outcome::Held;
    // Taken only now, so that the changes made while waiting for the lock go with them.
    {
      const std::scoped_lock taking(mutex_);
      changes = std::exchange(unwritten_, {});
    }
    Stored stored = ReadFromDisk();
    if (stored.items) {
      bool changed = false;
      for (const auto& [key, change] : changes) {
        const auto found = stored.items->find(key);
        Item item = change.make(found == stored.items->end() ? nullptr : &found->second);
        if (found != stored.items->end() && found->second == item) continue;
        stored.items->insert_or_assign(key, std::move(item));
        changed = true;
      }
      const std::string text = changed ? Serialize(*stored.items) : std::string();
      if (text.size() <= kMaxStoredFileSize) {
        if (changed) ReplaceFile(path_, text);
        hasWarned_ = false;
        return Outcome::Written;
      }
      // Never a file that the next start would refuse to read.
      failure = fmt::format("it would grow larger than {} MiB", kMaxStoredFileMiB);
    } else {
      failure = "it can't be read: " + stored.problem;
    }
  } catch (const std::system_error& error) {
    failure = error.code().message();
  }
  {
    // Before the changes made meanwhile, which are newer.
    const std::scoped_lock giving(mutex_);
    for (auto& [key, change] : changes) Add(unwritten_, key, std::move(change), true);
  }
  if (!std::exchange(hasWarned_, true)) {
    LogWarning(
        "{} can't be written ({}); changes wait and are tried again, and the end names those that weren't "
        "saved.",
        path_.string(), failure);
    troubles_ |= kUnwritable;
  }
  return Outcome::Failed;
}

void KeyValueFile::TellUnlocked(std::error_code failure) {
  if (hasToldUnlocked_.exchange(true)) return;
  LogWarning(
      "The folder of {} can't be locked ({}); the game reads and writes it all the same, as when "
      "another program holds it.",
      path_.string(), failure.message());
}

void KeyValueFile::TellLocked() {
  if (hasToldLocked_.exchange(true)) return;
  LogWarning("Another program holds the folder of {}; the game goes on, and saves changes once it lets go.",
             path_.string());
  troubles_ |= kLocked;
}

}  // namespace Engine
