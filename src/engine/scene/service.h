#pragma once

#include "engine/scene/object.h"

namespace Engine {

/// A system that exists once and lasts as long as the world: physics, input, the renderer.
/// `World::Get<T>()` makes it on first use; `content/project.lua` lists those that run from the start,
/// with their described fields. In its constructor it gets the services it needs, and listens to
/// `World::At(phase)`. Services are destroyed after all scene objects, the last one made first.
class Service : public Object {
 public:
  /// Runs after the project has set its fields; not at all for a service that the project doesn't list.
  virtual void OnConfigured() {}
};

}  // namespace Engine
