/*
 * Decides when an action is performed and which controls its bindings stand for. Input hands each
 * action its value through Update, which compares it with the last one, and Perform then tells
 * either the interceptors or the action's and its map's listeners. An action needs its map before
 * it can be asked whether it is on; the asset sets that once loaded. References find their action
 * through Input by path, once, when they are made.
 */
#include "engine/input/input_action.h"

#include "engine/base/error.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace Engine {

ENGINE_TYPE(InputAction);

namespace {

constexpr float kPressPoint = 0.5f;
// A trigger presses at 0.5, still holds at 0.45 and lets go below 0.4.
constexpr float kReleasePoint = 0.4f;  // Lower, so that a trembling trigger doesn't chatter.

// For paths in content, where a wrong one should stop the loading; ApplyOverride returns false
// instead.
Control RequireControl(const std::string& path) {
  const std::optional<Control> control = Control::Parse(path);
  if (!control) throw Error("no control has the path '{}'", path);
  return *control;
}

}  // namespace

Scheme SchemeOf(Device device) {
  if (device == Device::Gamepad) return Scheme::Gamepad;
  return device == Device::Touchscreen ? Scheme::Touch : Scheme::KeyboardAndMouse;
}

std::string_view SchemeName(Scheme scheme) {
  return scheme == Scheme::KeyboardAndMouse ? "Keyboard And Mouse" : EnumName(scheme);
}

void InputBinding::Describe(Type<InputBinding>& type) {
  type.Field(
          "path", [](InputBinding& self) { return self.control.Path(); },
          [](InputBinding& self, const std::string& path) { self.control = RequireControl(path); })
      .Field(
          "modifier", [](InputBinding& self) { return self.modifier ? self.modifier->Path() : ""; },
          [](InputBinding& self, const std::string& path) {
            self.modifier = path.empty() ? std::nullopt : std::optional(RequireControl(path));
          })
      .Field("part", &InputBinding::part)
      .Field("deadZone", &InputBinding::deadZone)
      .Field("scale", &InputBinding::scale);
}

// Null means unbound. The pointer leads into this binding, so a change of the override can
// invalidate it.
const Control* InputBinding::Effective() const {
  if (!override) return &control;
  return override->name.empty() ? nullptr : &*override;
}

void InputAction::Describe(Type<InputAction>& type) {
  type.Field("trigger", &InputAction::trigger)
      .Field("bindings", &InputAction::bindings)
      .Field("keptFor", &InputAction::keptFor)
      .ListField("bindings");
}

std::string InputAction::Path() const { return map_ ? map_->name + "/" + name : name; }

// The action, its block and its asset must all agree.
bool InputAction::IsEnabled() const { return enabled_ && !blocked_ && map_->Owner().IsEnabled(); }

// Empty until the first performance, and so equal to no frame. An intercepted performance doesn't
// count.
bool InputAction::WasPerformedThisFrame() const { return performedInFrame_ == Time::FrameCount(); }

// Throws for an index out of range. The path is measured against the default control, not the
// present override: a mouse control may replace a keyboard one of the same kind, a gamepad's may
// not.
bool InputAction::ApplyOverride(size_t bindingIndex, std::string_view path) {
  InputBinding& binding = bindings.at(bindingIndex);
  const std::optional<Control> control = path.empty() ? Control{} : Control::Parse(path);
  if (!control) return false;
  const bool fits = control->kind == binding.control.kind && SchemeOf(control->device) == binding.GetScheme();
  if (!path.empty() && !fits) return false;
  binding.override = control;
  binding.overrideChanged = true;
  return true;
}

void InputAction::RemoveOverrides() {
  for (InputBinding& binding : bindings) {
    binding.override.reset();
    // Going back to the default is a change too, which the next save has to learn of.
    binding.overrideChanged = true;
  }
}

void InputAction::Update(Vec2 value, bool on, Device device, bool quietly) {
  // Back on, what is still held is a hold, not a new press.
  const bool resumed = on && wasOff_;
  // Noted before the early return, because an action can go off and on while its value stays 0.
  wasOff_ = !on;
  if (value == value_) return;
  const bool wasPressed = pressed_;
  pressed_ = glm::length(value) >= (wasPressed ? kReleasePoint : kPressPoint);
  // Stored before performing, so that listeners who read the action see the new value.
  value_ = value;
  // `quietly` and `resumed` hold back presses only. A Change action reports every new value, and
  // PressAndRelease its release, on quiet passes too.
  const bool performs = trigger == Trigger::Change || (pressed_ && !wasPressed && !quietly && !resumed) ||
                        (wasPressed && !pressed_ && trigger == Trigger::PressAndRelease);
  if (performs) Perform(device, resumed);
}

void InputAction::Perform(Device device, bool resumed) {
  if (!intercepted.IsEmpty()) {
    intercepted.Raise();
    return;
  }
  // Set before the events, so a listener that asks is already told yes.
  performedInFrame_ = Time::FrameCount();
  const InputContext context{this, device, value_, resumed};
  performed.Raise(context);
  map_->actionTriggered.Raise(context);
}

InputActionReference::InputActionReference(std::string_view path) : action_(Input::Get().FindAction(path)) {
  if (!action_) throw Error("no input action is named '{}'", path);
}

// Nil makes a reference to nothing, and ToValue writes that as nil again.
void InputActionReference::ReadFrom(const Value& value) {
  *this = value.IsNil() ? InputActionReference() : InputActionReference(FromValue<std::string>(value));
}

Value InputActionReference::ToValue() const { return action_ ? Value(action_->Path()) : Value(); }

}  // namespace Engine
