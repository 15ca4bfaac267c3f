/*
 * Reads the current world's window, and flips its safe area, whose y counts from the top, to count
 * from the bottom.
 */
#include "engine/ui/screen.h"

#include "engine/platform/window.h"
#include "engine/scene/world.h"

namespace Engine {

Vec2 ScreenSize() { return World::Current().Get<Window>().Size(); }

Rect ScreenSafeArea() {
  const Vec4 area = World::Current().Get<Window>().SafeArea();
  // In a window 1000 high, y 50 and height 900 give a top of 950 and a bottom of 50.
  const float top = ScreenSize().y - area.y;
  return {{area.x, top - area.w}, {area.x + area.z, top}};
}

}  // namespace Engine
