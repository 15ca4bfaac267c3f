#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// The largest file that a store reads: far more than a player's settings ever take.
constexpr size_t kMaxStoredFileSize = 4 << 20;

/// What was found at a path.
struct FileContents {
  enum class Kind { Missing, Text, NotAFile, Unreadable };
  Kind kind = Kind::Missing;
  std::string text;    ///< Only for `Text`.
  std::string reason;  ///< Why it isn't `Text`, for the log.
};

/// Reads a regular file of at most `kMaxStoredFileSize` bytes, through links. A FIFO, a device or a
/// directory is `NotAFile`, and is neither waited for nor drained.
FileContents ReadStoredFile(const std::filesystem::path& path);

/// The file that a chain of links ends at, or the path itself. As the system does, each link's text is
/// taken from the real folder that the link stands in.
std::filesystem::path FollowLinks(const std::filesystem::path& path);

/// Keeps what stands at `path` (a damaged file, or a link or FIFO itself) beside it as "<name>.damaged-N"
/// with the first free N, then puts `mended` in its place by way of a synced draft, keeping a file's mode;
/// gives the name set aside. The old is kept by a second name: a hard link, or where the file system has
/// none, a synced copy of a plain file. So at every moment `path` holds the old file or the mended one.
/// Only what can be neither linked nor copied, such as a folder, is renamed away first. When it throws,
/// all is as it was, but for such a thing.
std::filesystem::path SetAside(const std::filesystem::path& path, std::string_view mended);

/// Replaces the file whole by way of a synced draft beside it, keeping its mode; so a crash leaves the old
/// file or the new one. A link stays a link: its target is replaced.
void ReplaceFile(const std::filesystem::path& path, std::string_view text);

/// Removes the drafts that a killed process left beside the file. Only under a held `FolderLock`, which no
/// writer gives up while its draft exists.
void RemoveDrafts(const std::filesystem::path& path);

/// Holds a folder for this process alone until destroyed, as `flock` on the folder does; so another program
/// that takes the folder that way keeps the game from writing meanwhile. The system lets go of it when a
/// process dies, so there is never a stale lock to clear; but a process that is stopped keeps it.
class FolderLock {
 public:
  /// Makes the folder when it is missing, and waits at most `patience` while another process holds it.
  /// Throws `std::system_error`.
  FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  /// False when another process held the folder all that time.
  bool Held() const { return held_; }

 private:
  int folder_ = -1;
  bool held_ = false;
};

}  // namespace Engine
