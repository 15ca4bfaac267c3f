/*
 * Fits a rectangle to the screen's safe area by setting its anchors, and fits it again when the
 * screen size changes.
 */
#include "game/ui/safe_area.h"

#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

namespace Scripts::UI {

ENGINE_TYPE(SafeArea);

void SafeArea::Describe(Type<SafeArea>& type) { type.Operation("UpdateSafeArea", &SafeArea::UpdateSafeArea); }

void SafeArea::UpdateSafeArea() {
  screenSize_ = ScreenSize();
  const Rect safeArea = ScreenSafeArea();
  // Keeps the division below from dividing by zero. `screenSize_` stays unclamped, so that
  // `OnFrame` compares like with like.
  const Vec2 whole = glm::max(screenSize_, 1.0f);
  RectTransform& rect = RectTransform::Of(*this);
  // Anchors are fractions of the parent: a safe area starting at x 120 on a screen 2400 wide gives
  // 0.05.
  rect.SetAnchorMin(safeArea.min / whole);
  rect.SetAnchorMax(safeArea.max / whole);
}

void SafeArea::OnFrame() {
  if (ScreenSize() != screenSize_) UpdateSafeArea();
}

}  // namespace Scripts::UI
