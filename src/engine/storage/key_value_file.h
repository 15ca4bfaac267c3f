#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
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
/// A write carries only this run's changes onto what the file holds then, with the folder locked, so two
/// games that share a saves folder never undo each other's changes.
class KeyValueFile {
 public:
  /// A value that the game doesn't read, such as a list, an object, `null` or an integer too large for an
  /// `int64_t`: the JSON text it was read as, written back as it is.
  struct Verbatim {
    std::string json;
    bool operator==(const Verbatim&) const = default;
  };
  /// A number is an `int64_t` when it was written as an integer, so that it comes back exact.
  using Item = std::variant<bool, double, std::string, std::int64_t, Verbatim>;
  using Items = std::map<std::string, Item, std::less<>>;

  /// What the player should hear about, as flags.
  enum Trouble : unsigned {
    kSetAside = 1,    ///< A damaged file, or something that isn't a file, was kept aside and mended.
    kUnreadable = 2,  ///< The file can't be read, so it is left alone and nothing is saved.
    kUnwritable = 4,  ///< Changes can't be written.
  };

  /// An empty path keeps the values in memory. A damaged file is kept beside as "<name>.damaged-N", and
  /// every value in it that still reads is written in its place, so that the file is never missing. Where
  /// that can't be done, as in a folder that can't be written, the file is left as it is, and those values
  /// are used but nothing is saved.
  explicit KeyValueFile(std::filesystem::path path);
  /// Waits for the last change to be written.
  ~KeyValueFile();

  const Item* Find(std::string_view key) const;
  void Set(std::string_view key, Item item);
  /// The troubles met since the last call. Any thread may have met them.
  unsigned TakeTroubles() { return troubles_.exchange(0); }

  struct Parsed {
    Items items;
    bool damaged = false;
  };
  /// Keeps every sound value, also of a file that is cut off or garbled.
  static Parsed Parse(const std::string& text);

 private:
  struct Stored {
    std::optional<Items> items;     ///< Empty when the file is to be left alone.
    std::optional<Items> salvaged;  ///< What still reads of a damaged file that is left alone.
    std::string problem;            ///< Why the file is left alone.
  };
  /// What the file holds now, after mending whatever is damaged, with the damaged copy set aside. Only
  /// under the folder's lock.
  Stored ReadFromDisk();
  void Schedule(Items changes);
  void WriteUntilClosed();
  /// The first failure gives a warning.
  bool TryToWrite(const Items& changes);

  std::filesystem::path path_;
  Items items_;
  bool hasWarned_ = false;
  std::atomic<unsigned> troubles_ = 0;

  std::mutex mutex_;  ///< Guards the two members below.
  Items unwritten_;   ///< This run's changes since the last write.
  bool closing_ = false;
  std::condition_variable wake_;
  std::thread writer_;
};

}  // namespace Engine
