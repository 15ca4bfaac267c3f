#include "engine/storage/key_value_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/log.h"
#include "engine/base/paths.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// Between two writes, so that dragging a slider doesn't keep the disk busy.
constexpr std::chrono::milliseconds kRest(100);

/// False unless the text is a JSON object.
bool ParseObject(const std::string& text, KeyValueFile::Items& items) {
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) return false;
  for (const auto& [key, value] : json.items()) {
    if (value.is_boolean()) items[key] = value.get<bool>();
    if (value.is_number()) items[key] = value.get<double>();
    if (value.is_string()) items[key] = value.get<std::string>();
  }
  return true;
}

std::string Serialize(const KeyValueFile::Items& items) {
  Json json = Json::object();
  for (const auto& [key, item] : items) {
    const double* number = std::get_if<double>(&item);
    if (number && std::abs(*number) < 1e15 && *number == std::floor(*number)) {
      json[key] = static_cast<int64_t>(*number);
    } else {
      std::visit([&, &key = key](const auto& value) { json[key] = value; }, item);
    }
  }
  return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

/// Writes the bytes, if any, and waits until they are on the disk.
void SyncToDisk(const fs::path& path, int flags, std::string_view bytes) {
  const int file = open(path.c_str(), flags | O_CLOEXEC, 0644);
  bool ok = file >= 0;
  while (ok && !bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    ok = written >= 0 || errno == EINTR;
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  const int failure = ok && fsync(file) == 0 ? 0 : errno;
  if (file >= 0) close(file);
  if (failure) throw std::system_error(failure, std::generic_category());
}

void Replace(const fs::path& path, std::string_view text) {
  fs::create_directories(path.parent_path());
  // Named for the process, so that two running games never write into the same draft.
  const fs::path draft = fmt::format("{}.{}.tmp", path.string(), getpid());
  try {
    SyncToDisk(draft, O_WRONLY | O_CREAT | O_TRUNC, text);
    fs::rename(draft, path);
  } catch (const std::system_error&) {
    unlink(draft.c_str());
    throw;
  }
  SyncToDisk(path.parent_path(), O_RDONLY | O_DIRECTORY, {});
}

}  // namespace

KeyValueFile::KeyValueFile(fs::path path) : path_(std::move(path)) {
  std::error_code ignored;
  if (!path_.empty() && fs::exists(path_, ignored)) Read();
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
  parsed.damaged = !ParseObject(text, parsed.items);
  if (!parsed.damaged || !text.starts_with("{\n") || !text.ends_with("\n}\n")) return parsed;
  // The file has one value on each line, so a value that JSON can't read takes no other with it.
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with(',')) line.pop_back();
    ParseObject("{" + line + "}", parsed.items);
  }
  return parsed;
}

void KeyValueFile::Read() {
  Parsed parsed{.damaged = true};
  try {
    parsed = Parse(ReadFile(path_));
  } catch (const std::exception& failure) {
    LogWarning("{}", failure.what());
  }
  items_ = std::move(parsed.items);
  if (!parsed.damaged) return;

  std::error_code failure;
  fs::path aside;
  for (int n = 1; aside.empty() || fs::exists(aside, failure); ++n) {
    aside = fmt::format("{}.damaged-{}", path_.string(), n);
  }
  fs::rename(path_, aside, failure);
  if (failure) {
    LogWarning("{} is damaged and can't be set aside; changes will not be saved.", path_.string());
    path_.clear();
    return;
  }
  LogWarning("{} was damaged, and is kept as {}.", path_.string(), aside.filename().string());
  if (!items_.empty()) ScheduleWrite();
}

const KeyValueFile::Item* KeyValueFile::Find(std::string_view key) const {
  const auto found = items_.find(key);
  return found == items_.end() ? nullptr : &found->second;
}

void KeyValueFile::Set(std::string_view key, Item item) {
  if (const Item* old = Find(key); old && *old == item) return;
  items_[std::string(key)] = std::move(item);
  ScheduleWrite();
}

void KeyValueFile::ScheduleWrite() {
  if (path_.empty()) return;
  {
    const std::scoped_lock lock(mutex_);
    unwritten_ = items_;
  }
  if (!writer_.joinable()) writer_ = std::thread(&KeyValueFile::WriteUntilClosed, this);
  wake_.notify_one();
}

void KeyValueFile::WriteUntilClosed() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return unwritten_ || closing_; });
    if (!unwritten_) return;
    Items items = *std::exchange(unwritten_, std::nullopt);
    const bool lastChance = closing_;
    lock.unlock();
    const bool written = TryToWrite(items);
    lock.lock();
    // A full disk may have room again later.
    if (!written && !unwritten_ && !lastChance) unwritten_ = std::move(items);
    wake_.wait_for(lock, written ? kRest : 50 * kRest, [this] { return closing_; });
  }
}

bool KeyValueFile::TryToWrite(const Items& items) {
  try {
    Replace(path_, Serialize(items));
    return true;
  } catch (const std::system_error& failure) {
    if (!std::exchange(hasWarned_, true)) {
      LogWarning("{} can't be written ({}); changes last only until the game ends.", path_.string(),
                 failure.code().message());
    }
    return false;
  }
}

}  // namespace Engine
