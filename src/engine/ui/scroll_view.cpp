/*
 * Moves tall content inside a window by writing its anchored y, which is the only record of how
 * far it is scrolled. Wheel, drag and `Reveal` all go through `SetScrolled`, which keeps that
 * within the range. The late frame turns the drag gathered since the last one into a speed, coasts
 * on it after the release, and places the bar's handle.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/ui/motion.h"

namespace Engine {

ENGINE_TYPE(ScrollView);

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Field("content", &ScrollView::content)
      .Field("handle", &ScrollView::handle)
      .Field("wheelStep", &ScrollView::wheelStep)
      .Field("scrollAction", &ScrollView::scrollAction)
      .Property("Scrolled", &ScrollView::Scrolled, &ScrollView::SetScrolled);
}

float ScrollView::Range() const {
  // Zero when the content is shorter than the window, so the bounds of the clamp stay in order.
  return std::max(0.0f, content->Size().y - RectTransform::Of(*this).Size().y);
}

float ScrollView::Scrolled() const { return content->AnchoredPosition().y; }

void ScrollView::SetScrolled(float distance) {
  content->SetAnchoredPosition({content->AnchoredPosition().x, std::clamp(distance, 0.0f, Range())});
}

void ScrollView::Reveal(RectTransform& entry) {
  constexpr float kMargin = 12;  // Room for a selected entry's swell and outline.
  const Rect rect = entry.LocalRect().Grown(kMargin);
  // From the content's top down to the entry's origin; this holds only for a direct child of the
  // content.
  const float depth = content->LocalRect().max.y - entry.GetTransform().LocalPosition().y;
  const float window = RectTransform::Of(*this).Size().y;
  speed_ = 0;
  // With a window of 400, depth 700 and a rect from -50 to 50, the entry fits between 350 and 650,
  // so 0 becomes 350 and 500 stays. For an entry taller than the window the outer minimum wins and
  // shows its top.
  SetScrolled(std::min(std::max(Scrolled(), depth - rect.min.y - window), depth - rect.max.y));
}

void ScrollView::OnWheel(float notches) {
  speed_ = 0;
  SetScrolled(Scrolled() - notches * wheelStep);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  // Undoes the object's scale so that the content keeps up with the pointer; the lower limit
  // prevents a division by zero.
  const float distance = event.delta.y / std::max(GetTransform().Scale().y, 1e-3f);
  dragging_ = true;
  dragged_ += distance;
  SetScrolled(Scrolled() + distance);
}

void ScrollView::OnDisable() {
  dragging_ = false;
  speed_ = 0;
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::UnscaledDelta();
  // Several drag events may fall into one frame, so their sum is taken and emptied here.
  const float dragged = std::exchange(dragged_, 0);
  if (dragging_) {
    if (seconds > 0) speed_ = Lerp(speed_, dragged / seconds, EaseShare());
  } else {
    // Runs at rest too, which brings the content back into range after it has shrunk.
    SetScrolled(Scrolled() + (speed_ - scrollAction.ReadVector().y) * seconds);
    // The exponential makes the slowdown independent of the frame rate; below 20 units a second it
    // stops outright.
    speed_ = std::abs(speed_) > 20 ? speed_ * std::exp(-5 * seconds) : 0;
  }

  if (!handle) return;
  handle->Owner().Parent()->SetActive(Range() > 1);
  const float height = std::max(content->Size().y, 1.0f);
  // Content of 1000 in a window of 400, scrolled by 300, puts the handle between 0.3 and 0.7 of
  // the bar.
  handle->SetAnchorMax({1, 1 - Scrolled() / height});
  handle->SetAnchorMin({0, (Range() - Scrolled()) / height});
}

}  // namespace Engine
