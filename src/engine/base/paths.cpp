#include "engine/base/paths.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/base/error.h"

namespace Engine {
namespace fs = std::filesystem;

const fs::path& ContentFolder() {
  static const fs::path content = [] {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    for (fs::path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
      if (fs::exists(folder / "content/project.lua")) return folder / "content";
    }
    throw Error("There is no content folder at or above {}.", program.parent_path().string());
  }();
  return content;
}

fs::path UserDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && fs::path(data).is_absolute()) return fs::path(data) / "gossamer";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/gossamer";
}

std::string_view ApplicationVersion() { return GOSSAMER_VERSION; }

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file || fs::is_directory(path)) throw Error("{} can't be read", path.string());
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "gossamer-XXXXXX";
  if (!mkdtemp(pattern.data())) throw Error("{} can't be created", pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace Engine
