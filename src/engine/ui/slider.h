#pragma once

#include "engine/scene/event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class RectTransform;

/// Chooses a number along a horizontal track.
class Slider : public Selectable {
 public:
  static void Describe(Type<Slider>& type);

  float GetValue() const { return value_; }
  /// Keeps it in range, and raises `onValueChanged` when that is a change.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerMove(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnNavigate(NavigationDirection direction) override;

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  int steps = 20;  ///< Presses of left or right from one end to the other, unless it has whole numbers.
  Ref<RectTransform> track;  ///< Its own rectangle, unless set. A press beside it only selects.
  Ref<RectTransform> fill;   ///< Children of the track.
  Ref<RectTransform> handle;
  Event<float> onValueChanged;

 private:
  void OnLateFrame() override;
  /// 0 at the track's left end and 1 at its right.
  float ShareAt(Vec2 pixels) const;
  void Follow(const PointerEvent& event);

  float value_ = 0;
};

}  // namespace Engine
