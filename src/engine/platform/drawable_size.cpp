/*
 * Asks the X server itself for the window's width and height where SDL runs on X11, and falls back
 * on SDL's own drawable size elsewhere or when a query fails.
 */
#include "engine/platform/drawable_size.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace Engine {

IVec2 DrawableSize(SDL_Window* window) {
#ifdef SDL_VIDEO_DRIVER_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  XWindowAttributes attributes;
  // X counts in pixels, as SDL does there.
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11 &&
      XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0) {
    return {attributes.width, attributes.height};
  }
#endif
  IVec2 size{0};
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return size;
}

}  // namespace Engine
