/*
 * Flips a flag on a click or submit, and lets the shown state glide after it. The flag changes at
 * once; only `shown_` lags behind, and it drives the graphic's alpha and the knob's anchors.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/type.h"
#include "engine/ui/graphic.h"
#include "engine/ui/motion.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

ENGINE_TYPE(Toggle);

void Toggle::Describe(Type<Toggle>& type) {
  type.Inherit<Selectable>()
      .Field("isOn", &Toggle::IsOn, &Toggle::SetIsOn)
      .Field("graphic", &Toggle::graphic)
      .Field("knob", &Toggle::knob)
      .Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetIsOn(bool on) {
  // The flag is stored before the event, so listeners already see the new state.
  if (std::exchange(isOn_, on) != on && IsCreated()) onValueChanged.Raise(on);
}

void Toggle::OnSubmit() {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  // Without a shown state the next late frame jumps to the goal, so no slide plays on appearing.
  shown_.reset();
}

void Toggle::OnLateFrame() {
  Selectable::OnLateFrame();
  const float goal = isOn_;
  // Within 0.01 it snaps to the goal, which easing alone would only approach.
  shown_ = shown_ && std::abs(*shown_ - goal) > 0.01f ? Lerp(*shown_, goal, EaseShare()) : goal;
  // Comes after the base class, whose tinting would overwrite this alpha if both use the same
  // graphic.
  if (graphic) graphic->tint.a = *shown_;
  if (!knob) return;
  knob->SetAnchorMin({*shown_, 0.5f});
  knob->SetAnchorMax({*shown_, 0.5f});
}

}  // namespace Engine
