#pragma once

#include "engine/base/math.h"

struct SDL_Window;

namespace Engine {

/// The pixels that the window really has to draw on. A full-screen request that no window manager carries out
/// leaves the window as it was, while SDL goes on reporting the display's size; the window system knows.
IVec2 DrawableSize(SDL_Window* window);

}  // namespace Engine
