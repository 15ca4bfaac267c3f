// What every game component starts from.
#pragma once

#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

/// The game's code. `Scripts::Camera` is one of its areas, so the engine's class is `Engine::Camera` here.
namespace Scripts {
using namespace Engine;
}  // namespace Scripts
