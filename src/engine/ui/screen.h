#pragma once

#include "engine/base/rect.h"

namespace Engine {

/// The window's size in pixels.
Vec2 ScreenSize();
/// The part of it that no notch hides, in pixels from the bottom left.
Rect ScreenSafeArea();

}  // namespace Engine
