#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/application.h"
#include "engine/base/paths.h"
#include "engine/script/content.h"

namespace {

constexpr const char* kUsage =
    "Usage: gossamer [SCENE]\n"
    "Plays Gossamer from its main menu, or from the scene of that name.\n";

std::string Help() {
  std::string help = kUsage;
  try {
    const std::vector<std::string> names = Engine::SceneNames();
    if (names.empty()) return help;
    help += "Scenes:";
    for (const std::string& name : names) help += " " + name;
    help += "\n";
  } catch (const std::exception&) {
    // A game without its content can still say how it is started; starting it says what is missing.
  }
  return help;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  if (std::ranges::count(words, "--help") + std::ranges::count(words, "-h") > 0) {
    std::fputs(Help().c_str(), stdout);
    return 0;
  }
  // A scene's name never starts with a dash, so a dash is an option that the game doesn't know.
  if (words.size() > 1 || (!words.empty() && words[0].starts_with('-'))) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  try {
    Engine::Application game(
        {.offscreen = false, .seed = std::random_device()(), .saves = Engine::UserDataFolder()});
    game.Run(words.empty() ? "" : std::string(words[0]));
    return 0;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
  }
}
