#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

namespace Engine {

/// Named values in a readable JSON file. Changes are written on a thread of their own, so that no frame
/// waits for the disk, and each write replaces the file whole: a crash leaves the old or the new one.
///
/// Two games on one saves folder: a write takes the folder's lock and carries only the keys that this game
/// set since its last write onto what the file holds then; every other key keeps what the other game wrote.
/// Of a key that both set, the later write's value stays. A key kept by `Update` is worked out anew from
/// the file's value at each write, so that both games' changes inside one value last.
///
/// A lock held elsewhere (another program's `flock` on the folder, or a game that is stopped while it
/// writes): opening the file waits for the lock half a second at most, then reads the file without it (every
/// write is a rename, so a read finds the old file or the new one) and plays on, and the player is told once.
/// Changes wait in memory and are written as soon as the lock is let go; the end waits a second and a half
/// at most for them, and logs the keys whose changes were not saved. A damaged file read without the lock is
/// kept aside and mended at the first write. A lock that the system refuses for another reason, as on a
/// network file system, is warned of once, and the file is read and written without it.
///
/// A write that fails, as on a full disk, is tried again a few seconds later and at the end, which logs the
/// keys whose changes were not saved. A file is never written larger than `kMaxStoredFileSize`, which no
/// start reads.
class KeyValueFile {
 public:
  /// A value kept as the JSON text it was read as, and written back as it is: a list, an object, `null`, or a
  /// number that its value wouldn't write in the same text, such as `0.250`, `-0`, `1e999` or one of 400
  /// digits. Such a number still loads as its value (see `NumberOf`).
  struct Verbatim {
    std::string json;
    bool operator==(const Verbatim&) const = default;
  };
  /// A number read from a file is an `int64_t` or a `double` only when that writes it back in the same text.
  using Item = std::variant<bool, double, std::string, std::int64_t, Verbatim>;
  using Items = std::map<std::string, Item, std::less<>>;
  /// Makes the value to write from the one that the file holds at that moment, or from none. It runs on the
  /// store's thread under the folder's lock, and once more for each attempt to write.
  using Merge = std::function<Item(const Item* stored)>;

  /// What the player should hear about, as flags.
  enum Trouble : unsigned {
    kSetAside = 1,    ///< A damaged file, or something that isn't a file, was kept aside and mended.
    kUnreadable = 2,  ///< The file can't be read, so it is left alone and nothing is saved.
    kUnwritable = 4,  ///< Changes can't be written.
    kLocked = 8,      ///< Another program holds the saves folder; changes wait until it lets go.
  };

  /// An empty path keeps the values in memory. A damaged file is kept beside as "<name>.damaged-N", and
  /// every value in it that still reads is written in its place, so that the file is never missing. Where
  /// that can't be done, as in a folder that can't be written or on a full disk, the file is left as it is
  /// and those values are used, and each write tries again. A file that can't be read, or is larger than
  /// `kMaxStoredFileSize`, is left alone, and nothing is saved to it.
  explicit KeyValueFile(std::filesystem::path path);
  /// Waits for the last change to be written, a second and a half at most.
  ~KeyValueFile();

  const Item* Find(std::string_view key) const;
  /// The number that an item holds as a `double` or as its text, where a double holds it.
  static std::optional<double> NumberOf(const Item* item);
  /// The JSON text of an item, as the file holds it.
  static std::string JsonOf(const Item& item);
  /// This game's change of the key. It reaches the disk even when this game already held the value, and so
  /// outdoes another game's change of it.
  void Set(std::string_view key, Item item);
  /// A change that is made anew onto the value in the file when it is written. This game's own value becomes
  /// what `merge` makes of the one it held.
  void Update(std::string_view key, Merge merge);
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
  /// A change that waits to be written.
  struct Change {
    Merge make;
    bool onto = false;  ///< `make` works on the value before it, rather than replacing it.
  };
  using Changes = std::map<std::string, Change, std::less<>>;
  enum class Outcome { Written, Held, Failed };

  /// What the file holds now, after mending whatever is damaged, with the damaged copy set aside. Only
  /// under the folder's lock.
  Stored ReadFromDisk();
  /// What the file holds now, read while another program holds the folder: damage waits for the next write.
  Stored ReadWithoutLock() const;
  /// Adds `change` after those that wait for its key, or before them when it is `earlier`.
  static void Add(Changes& changes, const std::string& key, Change change, bool earlier = false);
  void Schedule(const std::string& key, Change change);
  void WriteUntilClosed();
  /// Waits at most `patience` for the folder. The first failure gives a warning.
  Outcome TryToWrite(std::chrono::milliseconds patience);
  void TellLocked();
  /// Warns once of a lock that the system can't give, for a reason other than another holder.
  void TellUnlocked(std::error_code failure);

  std::filesystem::path path_;
  Items items_;
  bool hasWarned_ = false;
  std::atomic<bool> hasToldLocked_ = false;
  std::atomic<bool> hasToldUnlocked_ = false;
  std::atomic<unsigned> troubles_ = 0;

  std::mutex mutex_;   ///< Guards the two members below.
  Changes unwritten_;  ///< This run's changes since the last write.
  bool closing_ = false;
  std::condition_variable wake_;
  std::thread writer_;
};

}  // namespace Engine
