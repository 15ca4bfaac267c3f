#pragma once

#include "engine/scene/event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class RectTransform;

/// A switch.
class Toggle : public Selectable {
 public:
  static void Describe(Type<Toggle>& type);

  bool IsOn() const { return isOn_; }
  /// Raises `onValueChanged` when that is a change.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

  void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
  void OnSubmit() override;

  Ref<Graphic> graphic;     ///< Fades in while it is on.
  Ref<RectTransform> knob;  ///< Slides from the left edge of its parent to the right.
  Event<bool> onValueChanged;

 private:
  void OnEnable() override;
  void OnLateFrame() override;

  bool isOn_ = false;
  std::optional<float> shown_;  ///< From 0 to 1; none makes it jump to its state.
};

}  // namespace Engine
