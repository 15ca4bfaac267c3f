#include "engine/storage/key_value_file.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/storage/disk.h"
#include "engine/storage/salvage.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// Between two writes, so that dragging a slider doesn't keep the disk busy.
constexpr std::chrono::milliseconds kRest(100);

/// What the text of one JSON value holds, as a store keeps it.
KeyValueFile::Item ItemOf(std::string_view text) {
  const KeyValueFile::Verbatim verbatim{std::string(text)};
  if (text.front() == '{' || text.front() == '[' || text.front() == 'n') return verbatim;
  const Json value = Json::parse(text.begin(), text.end());
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_unsigned()) {
    return value.get<uint64_t>() <= INT64_MAX ? KeyValueFile::Item(value.get<int64_t>()) : verbatim;
  }
  if (value.is_number_integer()) return value.get<int64_t>();
  // An integer beyond what a double holds exactly stays as it was written.
  return text.find_first_of(".eE") != std::string_view::npos ? KeyValueFile::Item(value.get<double>())
                                                             : verbatim;
}

/// True when the text is a JSON object, all of it sound.
bool IsWholeObject(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const size_t start = text.find_first_not_of(" \t\r\n");
  return start != std::string_view::npos && text[start] == '{' && Json::accept(text.begin(), text.end());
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
    const FolderLock lock(path_.parent_path());
    // Under the lock no other game is writing, so every draft that is left belongs to a game that died.
    // Beside a link too, where a game that didn't follow links wrote its drafts.
    RemoveDrafts(path_);
    if (const fs::path file = FollowLinks(path_); file != path_) RemoveDrafts(file);
    stored = ReadFromDisk();
  } catch (const std::system_error& failure) {
    stored.problem = failure.code().message();
  }
  if (!stored.items && stored.salvaged) {
    LogWarning(
        "{} can't be mended ({}); it is left as it is, every value in it that still reads is used, and "
        "changes will not be saved until the game ends.",
        path_.string(), stored.problem);
    troubles_ |= kUnwritable;
    items_ = std::move(*stored.salvaged);
    path_.clear();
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

KeyValueFile::Parsed KeyValueFile::Parse(const std::string& text) {
  Parsed parsed;
  parsed.damaged = !IsWholeObject(text);
  ReadMembers(text, [&](std::string key, std::string_view value) {
    parsed.items.insert_or_assign(std::move(key), ItemOf(value));
  });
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
  try {
    const fs::path aside = SetAside(damaged, Serialize(parsed.items));
    LogWarning("{} was set aside as {}, since {}.", path_.string(), aside.filename().string(),
               contents.reason);
  } catch (const std::system_error& failure) {
    Stored left{.problem = "it is damaged and can't be set aside: " + failure.code().message()};
    if (contents.kind == FileContents::Kind::Text) left.salvaged = std::move(parsed.items);
    return left;
  }
  troubles_ |= kSetAside;
  return {.items = std::move(parsed.items)};
}

const KeyValueFile::Item* KeyValueFile::Find(std::string_view key) const {
  const auto found = items_.find(key);
  return found == items_.end() ? nullptr : &found->second;
}

// Even a value that this run already holds is carried to the disk: another game may have changed it there
// since, and the player's latest word is this one. A write that would change nothing on disk is skipped.
void KeyValueFile::Set(std::string_view key, Item item) {
  items_[std::string(key)] = item;
  Schedule({{std::string(key), std::move(item)}});
}

void KeyValueFile::Schedule(Items changes) {
  if (path_.empty()) return;
  {
    const std::scoped_lock lock(mutex_);
    for (auto& [key, item] : changes) unwritten_.insert_or_assign(key, std::move(item));
  }
  if (!writer_.joinable()) writer_ = std::thread(&KeyValueFile::WriteUntilClosed, this);
  wake_.notify_one();
}

void KeyValueFile::WriteUntilClosed() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return !unwritten_.empty() || closing_; });
    if (unwritten_.empty()) return;
    Items changes = std::exchange(unwritten_, {});
    const bool lastChance = closing_;
    lock.unlock();
    const bool written = TryToWrite(changes);
    lock.lock();
    // A full disk may have room again later; a change made meanwhile is newer.
    if (!written && !lastChance) unwritten_.merge(changes);
    wake_.wait_for(lock, written ? kRest : 50 * kRest, [this] { return closing_; });
  }
}

bool KeyValueFile::TryToWrite(const Items& changes) {
  std::string failure;
  try {
    const FolderLock lock(path_.parent_path());
    Stored stored = ReadFromDisk();
    if (stored.items) {
      bool changed = false;
      for (const auto& [key, item] : changes) {
        const auto [place, added] = stored.items->try_emplace(key, item);
        if (added || place->second != item) changed = true;
        place->second = item;
      }
      if (changed) ReplaceFile(path_, Serialize(*stored.items));
      return true;
    }
    failure = "it can't be read: " + stored.problem;
  } catch (const std::system_error& error) {
    failure = error.code().message();
  }
  if (!std::exchange(hasWarned_, true)) {
    LogWarning("{} can't be written ({}); changes last only until the game ends.", path_.string(), failure);
    troubles_ |= kUnwritable;
  }
  return false;
}

}  // namespace Engine
