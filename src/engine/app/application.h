#pragma once

#include "engine/scene/world.h"

namespace Engine {

/// A world with the project's services running in it.
class Application {
 public:
  /// Throws one readable sentence when the machine lacks something or the project is bad.
  explicit Application(WorldOptions options);

  World& GetWorld() { return world_; }

  /// Plays from this scene, or the project's first when it is empty, on the real clock until told to quit.
  void Run(const std::string& scene);

 private:
  World world_;
};

}  // namespace Engine
