/*
 * Plays one Lua file in a playtest set up from the command line. The exit code is 0 if the script
 * ran through and no error was logged, otherwise 1.
 */
#include <cstdio>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "tools/playtest/playtest.h"

namespace {

struct Arguments {
  std::string file;
  Engine::WorldOptions options;
  int framesPerSecond = 60;
};

Arguments ParseArguments(int argc, char** argv) {
  Arguments parsed;
  Engine::IVec2& size = parsed.options.size;
  bool ok = true;
  for (int i = 1; ok && i < argc; ++i) {
    const std::string_view word = argv[i];
    // An option takes the next word as its value, or an empty one if it is the last.
    const char* value = word.starts_with("--") && i + 1 < argc ? argv[++i] : "";
    if (word == "--size") {
      // Both numbers are needed, so "640x" is refused. The width of 5 keeps them to 99999 at most.
      ok = std::sscanf(value, "%5dx%5d", &size.x, &size.y) == 2 && size.x > 0 && size.y > 0;
    } else if (word == "--saves") {
      parsed.options.saves = std::filesystem::absolute(value);
    } else if (word == "--seed") {
      ok = std::sscanf(value, "%lu", &parsed.options.seed) == 1;
    } else if (word == "--fps") {
      ok = std::sscanf(value, "%4d", &parsed.framesPerSecond) == 1 && parsed.framesPerSecond > 0;
    } else {
      // The exchange returns the earlier name, so a second file is refused.
      ok = !word.starts_with("--") && std::exchange(parsed.file, word).empty();
    }
  }
  if (!ok || parsed.file.empty()) {
    throw Engine::Error("usage: playtest FILE.lua [--size WxH] [--saves DIR] [--seed N] [--fps N]");
  }
  return parsed;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Arguments arguments = ParseArguments(argc, argv);
    // The playtest is a temporary, so it is destroyed when this statement ends, before the errors
    // are counted.
    Engine::Playtest(arguments.options, arguments.framesPerSecond).RunFile(arguments.file);
    // Counted last, because taking the game down can fail too.
    return Engine::LoggedErrorCount() == 0 ? 0 : 1;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
  }
}
