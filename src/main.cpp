#include <cstdio>
#include <random>

#include "engine/app/application.h"
#include "engine/base/paths.h"

/// gossamer [SCENE]
int main(int argc, char** argv) {
  try {
    Engine::Application game(
        {.offscreen = false, .seed = std::random_device()(), .saves = Engine::UserDataFolder()});
    game.Run(argc > 1 ? argv[1] : "");
    return 0;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
  }
}
