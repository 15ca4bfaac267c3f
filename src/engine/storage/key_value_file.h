#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

namespace Engine {

/// Named values in a readable JSON file. Changes are written on a thread of their own, so that no frame
/// waits for the disk, and each write replaces the file whole: a crash leaves the old or the new one.
class KeyValueFile {
 public:
  using Item = std::variant<bool, double, std::string>;
  using Items = std::map<std::string, Item, std::less<>>;

  /// An empty path keeps the values in memory. A damaged file is set aside as "<name>.damaged-N".
  explicit KeyValueFile(std::filesystem::path path);
  /// Waits for the last change to be written.
  ~KeyValueFile();

  const Item* Find(std::string_view key) const;
  void Set(std::string_view key, Item item);

  struct Parsed {
    Items items;
    bool damaged = false;
  };
  /// Keeps every sound value of a complete file, and nothing of one that is cut off or garbled.
  static Parsed Parse(const std::string& text);

 private:
  void Read();
  void ScheduleWrite();
  void WriteUntilClosed();
  /// The first failure gives a warning.
  bool TryToWrite(const Items& items);

  std::filesystem::path path_;
  Items items_;
  bool hasWarned_ = false;

  std::mutex mutex_;  ///< Guards the two members below.
  std::optional<Items> unwritten_;
  bool closing_ = false;
  std::condition_variable wake_;
  std::thread writer_;
};

}  // namespace Engine
