#include "engine/storage/disk.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <system_error>
#include <thread>

namespace Engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowErrno() { throw std::system_error(errno, std::generic_category()); }

/// Closes a descriptor when it goes.
struct Descriptor {
  explicit Descriptor(int value) : value(value) {}
  ~Descriptor() {
    if (value >= 0) close(value);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int value;
};

/// Writes the bytes, if any, and waits until they are on the disk. `mode` is given to a file that exists. A
/// file that it makes itself (`O_EXCL`) is removed again when that fails.
void SyncToDisk(const fs::path& path, int flags, std::string_view bytes, std::optional<mode_t> mode = {}) {
  const Descriptor file(open(path.c_str(), flags | O_CLOEXEC, 0644));
  if (file.value < 0) ThrowErrno();
  const auto fail = [&] {
    const int failure = errno;
    if (flags & O_EXCL) unlink(path.c_str());
    throw std::system_error(failure, std::generic_category());
  };
  if (mode && fchmod(file.value, *mode) != 0) fail();
  while (!bytes.empty()) {
    const ssize_t written = write(file.value, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) fail();
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  if (fsync(file.value) != 0) fail();
}

/// Thrown once a file is in place, when its folder can't be synced.
struct FolderNotSynced : std::system_error {
  using std::system_error::system_error;
};

std::string DraftPrefix(const fs::path& path) { return path.filename().string() + "."; }

fs::path AsideName(const fs::path& path, int n) { return fmt::format("{}.damaged-{}", path.string(), n); }

/// The folder that `path` stands in, with every link on the way resolved, as far as it exists.
fs::path RealFolder(const fs::path& path) {
  std::error_code failure;
  fs::path folder = fs::weakly_canonical(path.parent_path(), failure);
  return failure ? path.parent_path() : folder;
}

/// Gives the file, or the link itself, a second name beside it; empty where the file system can't.
fs::path LinkAside(const fs::path& path) {
  for (int n = 1;; ++n) {
    const fs::path aside = AsideName(path, n);
    if (link(path.c_str(), aside.c_str()) == 0) return aside;
    if (errno != EEXIST) return {};
  }
}

/// Copies a plain file of a size that a store reads beside itself, with its mode, synced; empty for others.
fs::path CopyAside(const fs::path& path, mode_t mode) {
  const FileContents contents = ReadStoredFile(path);
  if (contents.kind != FileContents::Kind::Text) return {};
  for (int n = 1;; ++n) {
    const fs::path aside = AsideName(path, n);
    try {
      SyncToDisk(aside, O_WRONLY | O_CREAT | O_EXCL, contents.text, mode);
      return aside;
    } catch (const std::system_error& failure) {
      if (failure.code() != std::errc::file_exists) throw;
    }
  }
}

/// Renames what stands at `path` to the first free name beside it.
fs::path MoveAside(const fs::path& path) {
  std::error_code failure;
  fs::path aside;
  for (int n = 1; aside.empty() || fs::symlink_status(aside, failure).type() != fs::file_type::not_found;
       ++n) {
    aside = AsideName(path, n);
  }
  fs::rename(path, aside);
  return aside;
}

/// Replaces `file` itself, a link too, by way of a synced draft beside it, keeping the mode of a plain file.
void WriteOver(const fs::path& file, std::string_view text) {
  struct stat old {};
  std::optional<mode_t> mode;
  if (lstat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) mode = old.st_mode & 07777;
  // Named for the process, so that two running games never write into the same draft.
  const fs::path draft = fmt::format("{}.{}.tmp", file.string(), getpid());
  try {
    SyncToDisk(draft, O_WRONLY | O_CREAT | O_TRUNC, text, mode);
    fs::rename(draft, file);
  } catch (const std::system_error&) {
    unlink(draft.c_str());
    throw;
  }
  try {
    SyncToDisk(file.parent_path(), O_RDONLY | O_DIRECTORY, {});
  } catch (const std::system_error& failure) {
    throw FolderNotSynced(failure.code());
  }
}

}  // namespace

FileContents ReadStoredFile(const fs::path& path) {
  // Without blocking, so that a FIFO can't hold the game; the opened file is the one that is examined.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.value < 0 && errno == ENOENT) return {};
  if (file.value < 0) return {.kind = FileContents::Kind::Unreadable, .reason = std::strerror(errno)};
  struct stat status {};
  if (fstat(file.value, &status) != 0)
    return {.kind = FileContents::Kind::Unreadable, .reason = std::strerror(errno)};
  if (!S_ISREG(status.st_mode))
    return {.kind = FileContents::Kind::NotAFile, .reason = "it is not a plain file"};
  const auto tooLarge = [] {
    return FileContents{.kind = FileContents::Kind::Unreadable,
                        .reason = fmt::format("it is larger than {} MiB", kMaxStoredFileMiB)};
  };
  if (static_cast<uintmax_t>(status.st_size) > kMaxStoredFileSize) return tooLarge();
  FileContents contents{.kind = FileContents::Kind::Text};
  char buffer[1 << 16];
  for (;;) {
    const ssize_t count = read(file.value, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return {.kind = FileContents::Kind::Unreadable, .reason = std::strerror(errno)};
    if (count == 0) return contents;
    // A file that grows while it is read is capped all the same.
    if (contents.text.size() + static_cast<size_t>(count) > kMaxStoredFileSize) return tooLarge();
    contents.text.append(buffer, static_cast<size_t>(count));
  }
}

fs::path FollowLinks(const fs::path& path) {
  fs::path file = path;
  std::error_code failure;
  // As many links as the system itself follows.
  for (int hop = 0; hop < 40 && fs::is_symlink(file, failure); ++hop) {
    const fs::path target = fs::read_symlink(file, failure);
    if (failure) break;
    // The system reads a link's text from the real folder it stands in, which links may have led to.
    file = target.is_absolute() ? target : RealFolder(file) / target;
  }
  return file == path ? file : RealFolder(file) / file.filename();
}

SetAsideFile SetAside(const fs::path& path, std::string_view mended) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) ThrowErrno();
  fs::path aside = LinkAside(path);
  if (aside.empty() && S_ISREG(status.st_mode)) aside = CopyAside(path, status.st_mode & 07777);
  const bool moved = aside.empty();
  if (moved) aside = MoveAside(path);
  try {
    WriteOver(path, mended);
  } catch (const FolderNotSynced& failure) {
    // The mended file is in place, so the old one keeps its second name.
    return {.aside = aside, .unsynced = failure.code()};
  } catch (const std::system_error&) {
    // As it was, but for something that was no file at all.
    if (!moved) unlink(aside.c_str());
    throw;
  }
  return {.aside = aside};
}

void ReplaceFile(const fs::path& path, std::string_view text) {
  const fs::path file = FollowLinks(path);
  fs::create_directories(file.parent_path());
  WriteOver(file, text);
}

void RemoveDrafts(const fs::path& path) {
  const std::string prefix = DraftPrefix(path);
  std::error_code failure;
  for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), failure)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(".tmp") || !entry.is_regular_file(failure)) continue;
    const std::string_view pid =
        std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 4);
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string_view::npos) continue;
    fs::remove(entry.path(), failure);
  }
}

FolderLock::FolderLock(const fs::path& folder, std::chrono::milliseconds patience) {
  fs::create_directories(folder);
  folder_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) ThrowErrno();
  // The system can't bound a wait for a lock, so the lock is asked for again and again until then.
  constexpr std::chrono::milliseconds kStep(10);
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    if (flock(folder_, LOCK_EX | LOCK_NB) == 0) {
      held_ = true;
      return;
    }
    const int failure = errno;
    if (failure == EINTR) continue;
    if (failure != EWOULDBLOCK) {
      failure_ = std::error_code(failure, std::generic_category());
      return;
    }
    if (std::chrono::steady_clock::now() >= deadline) return;
    std::this_thread::sleep_for(kStep);
  }
}

FolderLock::~FolderLock() { close(folder_); }

}  // namespace Engine
