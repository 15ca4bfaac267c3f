#include "engine/app/application.h"

#include <malloc.h>

#include <chrono>

#include "engine/script/content.h"

namespace Engine {

Application::Application(WorldOptions options) : world_(std::move(options)) {
  // With a heap for each thread, what the workers and the driver's threads have freed is of no use to others.
  mallopt(M_ARENA_MAX, 1);
  world_.Get<Content>().LoadProject();
}

void Application::Run(const std::string& scene) {
  using Clock = std::chrono::steady_clock;
  world_.LoadSceneNow(scene.empty() ? world_.Get<Content>().FirstScene() : scene);
  for (Clock::time_point last = Clock::now(); !world_.IsQuitting();) {
    const Clock::time_point now = Clock::now();
    world_.RunFrame(std::chrono::duration<float>(now - std::exchange(last, now)).count(), true);
  }
}

}  // namespace Engine
