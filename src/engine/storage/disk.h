#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace Engine {

/// The largest file that a store reads or writes, in MiB: thousands of times what a player's settings take.
/// A larger file is left alone, as one that can't be read.
constexpr size_t kMaxStoredFileMiB = 64;
constexpr size_t kMaxStoredFileSize = kMaxStoredFileMiB << 20;

/// What was found at a path.
struct FileContents {
  enum class Kind { Missing, Text, NotAFile, Unreadable };
  Kind kind = Kind::Missing;
  std::string text;    ///< Only for `Text`.
  std::string reason;  ///< Why it isn't `Text`, for the log.
};

/// Reads a regular file of at most `kMaxStoredFileSize` bytes, through links; a larger one is `Unreadable`.
/// A FIFO, a device or a directory is `NotAFile`, and is neither waited for nor drained.
FileContents ReadStoredFile(const std::filesystem::path& path);

/// The file that a chain of links ends at, or the path itself. As the system does, each link's text is
/// taken from the real folder that the link stands in.
std::filesystem::path FollowLinks(const std::filesystem::path& path);

/// What `SetAside` did.
struct SetAsideFile {
  std::filesystem::path aside;  ///< The name that the old one is kept by.
  /// Why the folder couldn't be synced once the mended file was in its place, so a crash may bring the old
  /// one back; that is all that failed, and nothing was undone.
  std::error_code unsynced;
};

/// Keeps what stands at `path` (a damaged file, or a link or FIFO itself) beside it as "<name>.damaged-N"
/// with the first free N, then puts `mended` in its place by way of a synced draft, keeping a file's mode.
/// The old is kept by a second name: a hard link, or where the file system has none, a synced copy of a
/// plain file. So at every moment `path` holds the old file or the mended one. Only what can be neither
/// linked nor copied, such as a folder, is renamed away first. When it throws, all is as it was, but for
/// such a thing; a copy that failed is gone again.
SetAsideFile SetAside(const std::filesystem::path& path, std::string_view mended);

/// Replaces the file whole by way of a synced draft beside it, keeping its mode; so a crash leaves the old
/// file or the new one. A link stays a link: its target is replaced. It throws also when the new file is in
/// place but its folder couldn't be synced.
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
  /// Throws `std::system_error` when the folder can't be made or opened. A lock that the system can't give
  /// for another reason, as on a network file system, is not held, and `Failure` says why.
  FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  /// False when another process held the folder all that time, or when the lock failed.
  bool Held() const { return held_; }
  /// Why the system gave no lock, for a reason other than another holder; empty when there is none.
  std::error_code Failure() const { return failure_; }

 private:
  int folder_ = -1;
  bool held_ = false;
  std::error_code failure_;
};

}  // namespace Engine
