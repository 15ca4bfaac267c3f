#pragma once

#include "engine/platform/controls.h"
#include "engine/ui/sprite.h"

namespace Engine {

/// A key cap, a mouse or a gamepad button, readable on light and on dark ground.
Drawing PictureOf(const Control& control);

}  // namespace Engine
