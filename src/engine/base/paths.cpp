/*
 * Locates the content and user data folders, reads whole files and makes temporary folders.
 * Lookups go from the most specific source to the fallback, and environment values count only when
 * they are absolute paths.
 */
#include "engine/base/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace Engine {
namespace fs = std::filesystem;

const fs::path& ContentFolder() {
  // The search runs once and its result is kept; if it throws, the next call searches again.
  static const fs::path content = [] {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    // From /a/build/game this tries /a/build, then /a, and ends before the root. Asking for
    // project.lua passes over unrelated folders named content.
    for (fs::path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
      if (fs::exists(folder / "content/project.lua")) return folder / "content";
    }
    throw Error("There is no content folder at or above {}.", program.parent_path().string());
  }();
  return content;
}

namespace {

/// `$HOME`, or where it names no folder, the home that the password database gives this user; or none.
fs::path HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && fs::path(home).is_absolute()) return home;
  // sysconf may give -1 when there is no fixed limit, so the buffer starts with at least 16384
  // bytes and doubles below for as long as the entry doesn't fit.
  std::vector<char> buffer(std::max(sysconf(_SC_GETPW_R_SIZE_MAX), 1L << 14));
  passwd entry{};
  passwd* found = nullptr;
  while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
    buffer.resize(buffer.size() * 2);
  }
  // The entry's strings lie in the buffer, so the path must be copied out before returning. A user
  // without an entry leaves `found` null.
  if (found && found->pw_dir && fs::path(found->pw_dir).is_absolute()) return found->pw_dir;
  return {};
}

}  // namespace

fs::path UserDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && fs::path(data).is_absolute()) return fs::path(data) / "gossamer";
  const fs::path home = HomeFolder();
  if (home.empty()) {
    LogWarning("There is no home folder, so settings and choices last only until the game ends.");
    return {};
  }
  return home / ".local/share/gossamer";
}

std::string_view ApplicationVersion() { return GOSSAMER_VERSION; }

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  // On Linux a directory can be opened as a stream and fails only when read, so it is refused
  // explicitly.
  if (!file || fs::is_directory(path)) throw Error("{} can't be read", path.string());
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "gossamer-XXXXXX";
  // mkdtemp replaces the X's in place, so the pattern holds the real name afterwards.
  if (!mkdtemp(pattern.data())) throw Error("{} can't be created", pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace Engine
