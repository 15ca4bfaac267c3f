/*
 * Follows one pointer from press to release and raises its movement once per frame as a share of
 * the screen's width. The pointer events only store positions; OnFrame turns them into a
 * difference, so several moves within a frame add up to one report.
 */
#include "game/input/drag_area.h"

#include <fmt/format.h>

#include "engine/scene/type.h"
#include "engine/ui/screen.h"
#include "game/input/mobile_controls.h"

namespace Scripts::Mobile {

ENGINE_TYPE(DragArea);

void DragArea::Describe(Type<DragArea>& type) {
  type.Field("onMove", &DragArea::onMove)
      .Field("onPointerDown", &DragArea::onPointerDown)
      .Field("onPointerUp", &DragArea::onPointerUp)
      .Field("sensitivity", &DragArea::sensitivity);
}

void DragArea::OnPointerDown(const PointerEvent& event) {
  // Further fingers are ignored until the first lets go, so pointerId_ stays with the first.
  if (pointerDown_) return;
  pointerId_ = event.pointerId;
  if (const auto controls = Singletons::MobileControls::Instance()) {
    controls->Log(fmt::format("pointerId = {}", pointerId_));
  }
  // Both start at the press, so the first frame does not report a jump from an older position.
  currentPosition_ = oldPosition_ = event.position;
  pointerDown_ = true;
  onPointerDown.Raise();
}

void DragArea::OnPointerMove(const PointerEvent& event) {
  if (event.pointerId == pointerId_) currentPosition_ = event.position;
}

void DragArea::OnPointerUp(const PointerEvent& event) {
  if (event.pointerId == pointerId_) Release();
}

void DragArea::Release() {
  // Called on pointer up and on disabling; the exchange lets listeners hear the end of a drag just
  // once.
  if (!std::exchange(pointerDown_, false)) return;
  onMove.Raise(Vec2(0));
  onPointerUp.Raise();
}

void DragArea::OnFrame() {
  if (!pointerDown_) return;
  const Vec2 moved = currentPosition_ - std::exchange(oldPosition_, currentPosition_);
  // On a screen 2000 wide, moving 200 at sensitivity 1 gives 0.1. The vertical part is divided by
  // the width too, so equal distances count the same both ways.
  onMove.Raise(moved / ScreenSize().x * sensitivity);
}

}  // namespace Scripts::Mobile
