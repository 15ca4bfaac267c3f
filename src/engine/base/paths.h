#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// The nearest `content` folder at or above the running program, whatever the working directory.
const std::filesystem::path& ContentFolder();
/// Where this user's saves live: `$XDG_DATA_HOME/gossamer`, or `~/.local/share/gossamer` with the home from
/// `$HOME` or else the password database. Empty, with a warning, where the user has no home at all.
std::filesystem::path UserDataFolder();
std::string_view ApplicationVersion();

/// Throws when the file can't be read.
std::string ReadFile(const std::filesystem::path& path);

/// A new empty folder that is removed with everything in it at the end of the scope.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace Engine
