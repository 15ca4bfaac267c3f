/*
 * Maps pointer positions and left or right presses to a number, and draws that number by moving
 * anchors. Pointer events reach `Follow`, which checks where the press began before it sets the
 * value; every change made there or by navigation goes through `SetValue`, the one place that
 * raises the event. The late frame reads the value afresh, so a silent change shows as well.
 */
#include "engine/ui/slider.h"

#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

ENGINE_TYPE(Slider);

void Slider::Describe(Type<Slider>& type) {
  type.Inherit<Selectable>()
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("value", &Slider::GetValue, &Slider::SetValue)
      .Field("steps", &Slider::steps)
      .Field("track", &Slider::track)
      .Field("fill", &Slider::fill)
      .Field("handle", &Slider::handle)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Operation("Step", &Slider::OnNavigate);
}

void Slider::SetValueWithoutNotify(float value) {
  // Infinity and NaN are ignored, and the old value stays.
  if (!std::isfinite(value)) return;
  // Rounds before it limits, so a fractional end still holds: with a maximum of 2.5, the value 2.5
  // rounds to 3 and comes back to 2.5. Should the limits be crossed, `minValue` wins, where
  // `std::clamp` would be undefined.
  value_ = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compares after rounding and limiting, so dragging on beyond an end raises nothing. Nor does a
  // value set before creation.
  if (value_ != before && IsCreated()) onValueChanged.Raise(value_);
}

float Slider::ShareAt(Vec2 pixels) const {
  const Rect rect = (track ? *track : RectTransform::Of(*this)).ScreenRect();
  // May lie outside 0 to 1; the limits in `SetValue` take care of that. At least one pixel of
  // width prevents a division by zero.
  return (pixels.x - rect.min.x) / std::max(rect.Size().x, 1.0f);
}

void Slider::Follow(const PointerEvent& event) {
  constexpr float kHandleReach = 0.12f;
  // Tests where the press began, so a drag that started on the track may wander off it. On a track
  // 200 pixels wide, a press counts up to 24 pixels beyond either end.
  if (!IsInteractable() || std::abs(ShareAt(event.pressPosition) - 0.5f) > 0.5f + kHandleReach) return;
  SetValue(Lerp(minValue, maxValue, ShareAt(event.position)));
}

// A finger that comes down may only mean to scroll the page, so it counts once it slides sideways or lifts.
void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (event.IsMouse()) Follow(event);
}

void Slider::OnPointerMove(const PointerEvent& event) {
  const Vec2 dragged = glm::abs(event.position - event.pressPosition);
  // A finger that moved 10 pixels sideways and 3 up takes hold; 3 sideways, or 10 sideways and 12
  // up, does not.
  if (event.IsMouse() || dragged.x > std::max(dragged.y, 4.0f)) Follow(event);
}

void Slider::OnPointerClick(const PointerEvent& event) { Follow(event); }

void Slider::OnNavigate(NavigationDirection direction) {
  if (direction == NavigationDirection::Up || direction == NavigationDirection::Down) {
    Selectable::OnNavigate(direction);
  } else if (IsInteractable()) {
    // From 0 to 1 in 20 steps, a press moves it by 0.05. Fewer than one step counts as one.
    const float step = wholeNumbers ? 1 : (maxValue - minValue) / static_cast<float>(std::max(steps, 1));
    SetValue(value_ + (direction == NavigationDirection::Right ? step : -step));
  }
}

void Slider::OnLateFrame() {
  Selectable::OnLateFrame();
  const float share = InverseLerp(minValue, maxValue, value_);
  // Only the right edge follows the value; the left anchor stays as it was laid out.
  if (fill) fill->SetAnchorMax({share, 1});
  if (!handle) return;
  handle->SetAnchorMin({share, 0.5f});
  handle->SetAnchorMax({share, 0.5f});
}

}  // namespace Engine
