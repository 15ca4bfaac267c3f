/*
 * Turns pointer events into presses of on-screen buttons and joysticks. The base class remembers
 * the id of the pointer that holds a control and calls Begin and End around that hold, while the
 * derived classes supply the looks and the value. Letting go by pointer, by call or by disabling
 * goes through Release, which ends a hold once. The joystick stores its push as the pointer moves
 * and reports it once a frame.
 */
#include "engine/ui/touch_controls.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

ENGINE_TYPE(TouchControl);
ENGINE_TYPE(TouchButton);
ENGINE_TYPE(TouchJoystick);

void TouchControl::Describe(Type<TouchControl>& type) {
  type.Field("onDown", &TouchControl::onDown)
      .Field("onUp", &TouchControl::onUp)
      .Field("onPressedChanged", &TouchControl::onPressedChanged)
      .Property("IsPressed", &TouchControl::IsPressed);
}

void TouchControl::OnPointerDown(const PointerEvent& event) {
  // A second finger is ignored while the first one holds on. The test is for the presence of an
  // id, so a pointer with id 0 counts as a holder too.
  if (pointer_) return;
  pointer_ = event.pointerId;
  Begin(event);
  onPressedChanged.Raise(true);
  onDown.Raise();
}

void TouchControl::OnPointerUp(const PointerEvent& event) {
  if (IsHeldBy(event)) Release();
}

void TouchControl::Release() {
  // Clearing the holder before End matters: the joystick's End calls SetNeutralPosition, which
  // does nothing while IsPressed is true. It also makes a second Release, say from a handler,
  // return here.
  if (!std::exchange(pointer_, std::nullopt)) return;
  End();
  onPressedChanged.Raise(false);
  onUp.Raise();
}

void TouchButton::Describe(Type<TouchButton>& type) {
  type.Inherit<TouchControl>()
      .Field("image", &TouchButton::image)
      .Field("face", &TouchButton::face)
      .Field("pressedColor", &TouchButton::pressedColor)
      .Field("pressedSprite", &TouchButton::pressedSprite)
      .Field("returnToInitialSprite", &TouchButton::returnToInitialSprite);
}

void TouchButton::OnCreate() {
  if (!image) image = Owner().Get<Image>();
  if (image) initialSprite_ = image->sprite;
}

void TouchButton::Begin(const PointerEvent&) {
  if (face) face->SetLocalScale(Vec3(0.9f));
  if (!image) return;
  image->tint = pressedColor;
  if (pressedSprite) image->sprite = pressedSprite;
}

void TouchButton::End() {
  if (face) face->SetLocalScale(Vec3(1));
  if (!image) return;
  image->tint = {};
  if (returnToInitialSprite) image->sprite = initialSprite_;
}

void TouchJoystick::Describe(Type<TouchJoystick>& type) {
  type.Inherit<TouchControl>()
      .Field("maxRange", &TouchJoystick::maxRange)
      .Field("knob", &TouchJoystick::knob)
      .Field("base", &TouchJoystick::base)
      .Field("targetCamera", &TouchJoystick::targetCamera)
      .Field("onValueChanged", &TouchJoystick::onValueChanged)
      .Field("restRadius", &TouchJoystick::restRadius)
      .Field("onRest", &TouchJoystick::onRest)
      .Property("Value", &TouchJoystick::GetValue);
}

void TouchJoystick::OnCreate() {
  if (knob) knobRest_ = knob->AnchoredPosition();
  if (base) baseRest_ = base->AnchoredPosition();
}

void TouchJoystick::SetNeutralPosition() {
  // Until OnCreate has read them, the rest positions are zero, and applying them would move the
  // parts off their layout.
  if (IsPressed() || !IsCreated()) return;
  if (knob) knob->SetAnchoredPosition(knobRest_);
  if (base) base->SetAnchoredPosition(baseRest_);
}

void TouchJoystick::OnPointerDown(const PointerEvent& event) {
  if (!targetCamera || targetCamera->IsRunning()) TouchControl::OnPointerDown(event);
}

void TouchJoystick::Begin(const PointerEvent& event) {
  if (base) base->GetTransform().SetPosition({event.position, 0});
}

void TouchJoystick::OnPointerMove(const PointerEvent& event) {
  if (!IsHeldBy(event) || maxRange <= 0) return;
  const float reach = maxRange * Ref<Canvas>(Owner().GetInParents<Canvas>())->ScaleFactor();
  const bool wasPushed = glm::length(value_) > restRadius;
  // With maxRange 100 and a canvas scale of 2 the reach is 200 pixels, so a drag of 100 pixels
  // gives a length of 0.5 and one of 300 is cut to 1.
  value_ = ClampLength((event.position - event.pressPosition) / reach, 1);
  if (wasPushed && glm::length(value_) <= restRadius) onRest.Raise();
  const float pixelsPerUnit = GetTransform().Scale().x;
  // The push times the reach is in screen pixels; dividing by this object's own scale turns it
  // into the units of the anchored position.
  if (knob && pixelsPerUnit > 0) knob->SetAnchoredPosition(knobRest_ + value_ * reach / pixelsPerUnit);
}

void TouchJoystick::OnFrame() {
  if (IsPressed()) onValueChanged.Raise(value_);
}

void TouchJoystick::End() {
  value_ = Vec2(0);
  SetNeutralPosition();
  onValueChanged.Raise(value_);
}

}  // namespace Engine
