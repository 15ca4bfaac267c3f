/*
 * Each frame, Update turns the event pump's events into control values, and those into the values
 * and performances of actions. Take stores a control's value in `values_`, or sums it up in
 * `motions_` until the events are through; UpdateActions then reads all actions from that state
 * and hands each its result. Bulk releases and switches of scheme make a quiet pass instead, in
 * which held controls count as no new press. While a rebinding runs, presses that it doesn't let
 * through go to it, and `match_` holds its best candidate until the wait is over.
 */
#include "engine/input/input.h"

#include "engine/base/error.h"
#include "engine/platform/event_pump.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {

ENGINE_TYPE(Input);

namespace {

constexpr float kDeliberate = 0.3f;    // A stick or trigger below this may only be drifting.
constexpr float kDeliberateMouse = 4;  // Points; less may be a bump of the desk.

const Control kMousePosition{Device::Mouse, ControlKind::Position, "position"};

// Y points up. Callers must rule out None first, since it would come out as down.
Vec2 DirectionOf(BindingType part) {
  if (part == BindingType::Left) return {-1, 0};
  if (part == BindingType::Right) return {1, 0};
  return {0, part == BindingType::Up || part == BindingType::Forward ? 1 : -1};
}

bool WritesCharacter(const Control& control) {
  return control.device == Device::Keyboard && (control.name.size() == 1 || control.name == "space");
}

}  // namespace

void Input::Describe(Type<Input>& type) {
  type.Field("assets", &Input::Assets, &Input::SetAssets)
      .ListField("assets")
      .Property("CurrentScheme", [](Input& self) { return SchemeName(self.scheme_); })
      .Operation("Perform", &Input::Perform);
}

Input& Input::Get() { return World::Current().Get<Input>(); }

Input::Input() : pump_(World::Current().Get<EventPump>()) {
  World::Current().At(Phase::Input).Add(this, &Input::Update);
}

// `actions_` holds bare pointers that `assets_` keeps alive, so both are replaced together.
void Input::SetAssets(std::vector<std::shared_ptr<InputActionAsset>> assets) {
  assets_ = std::move(assets);
  actions_.clear();
  for (const auto& asset : assets_) {
    for (const auto& map : asset->maps) {
      for (const auto& action : map->actions) actions_.push_back(action.get());
    }
  }
}

InputAction* Input::FindAction(std::string_view path) const {
  const auto found = std::ranges::find(actions_, path, &InputAction::Path);
  return found == actions_.end() ? nullptr : *found;
}

InputActionAsset& Input::GetAsset(std::string_view name) const {
  const auto found = std::ranges::find(assets_, name, &Asset::name);
  if (found == assets_.end()) throw Error("no input-action asset is named '{}'", name);
  return **found;
}

std::optional<Vec2> Input::MousePosition() const {
  return values_.contains(kMousePosition) ? std::optional(ValueOf(kMousePosition)) : std::nullopt;
}

// Reads the stored value whatever the scheme, bindings or dead zones. A path that doesn't parse
// counts as not held.
bool Input::IsHeld(std::string_view controlPath) const {
  const std::optional<Control> control = Control::Parse(controlPath);
  return control && glm::length(ValueOf(*control)) >= 0.5f;
}

// The path is looked up here, so an unknown one throws at the call and not in the next frame.
void Input::Perform(const std::string& actionPath) { requested_.emplace_back(actionPath); }

void Input::Update() {
  // This also catches up with actions that were switched on or off, or bound anew.
  Release([](const Control& control) { return control.kind == ControlKind::Motion; });
  // The list is emptied first, so a listener that calls Perform again queues for the next frame.
  // The Release above has already told the actions whether they are on, so one just switched on
  // takes this as a new press.
  for (const InputActionReference& action : std::exchange(requested_, {})) {
    if (!action->IsEnabled()) continue;
    action->Update({1, 0}, true, device_, false);
    action->Update({0, 0}, true, device_, false);
  }

  for (const InputEvent& event : pump_.Events()) {
    if (event.kind == InputEvent::Kind::Control) {
      Take(event.control, event.value);
    } else if (event.kind == InputEvent::Kind::FocusLost) {
      // Otherwise a key let go while another window has the focus could stay held. The mouse
      // position is no hold, so it stays.
      Release([](const Control& control) { return control.kind != ControlKind::Position; });
    } else if (event.kind == InputEvent::Kind::GamepadLost) {
      Release([](const Control& control) { return control.device == Device::Gamepad; });
      if (pump_.GamepadCount() > 0) continue;
      // Nothing is left that could answer it, and the player is back on the keyboard.
      if (rebinding_ &&
          rebinding_->action->bindings.at(rebinding_->bindingIndex).GetScheme() == Scheme::Gamepad)
        CancelRebinding();
      if (scheme_ == Scheme::Gamepad) SwitchScheme(Device::Keyboard);
    }
  }

  if (!motions_.empty()) {
    // Update dropped the last frame's motions at its start, so no key clashes and the merge leaves
    // `motions_` empty for the next frame.
    values_.merge(motions_);
    UpdateActions(&kMousePosition);
  }
  if (match_ && Time::UnscaledNow() >= match_->time + rebinding_->waitAfterMatch) FinishRebinding();
}

void Input::Take(const Control& control, Vec2 value) {
  // Only growth is a press: a trigger going from 0.2 to 0.6 is one, from 0.6 to 0.4 is not.
  // Releases therefore pass during a rebinding, and what was held before it can let go.
  const bool presses =
      control.kind != ControlKind::Position && glm::length(value) > glm::length(ValueOf(control));
  if (rebinding_ && presses) {
    const bool passes = rebinding_->letsThrough && rebinding_->letsThrough(control);
    if (!passes) return OfferToRebinding(control, glm::length(value));
    CancelRebinding();  // and the control works as it would without it
  }
  // Only the press is dropped; the release of a key held since before the typing must still
  // arrive. Coming before the switch of scheme, this also keeps typed characters from changing it.
  if (typing_ && WritesCharacter(control) && value.x > 0) return;
  // Must come before the value is stored: the switch passes quietly over whatever is held, and
  // would swallow this very press.
  if (ShowsUse(control, value)) SwitchScheme(control.device);

  if (control.kind == ControlKind::Motion) {
    motions_[control] += value;
    return;
  }
  // A position of (0, 0) is a place, not rest, so it is kept.
  if (value == Vec2(0) && control.kind != ControlKind::Position) {
    values_.erase(control);
  } else {
    values_[control] = value;
  }
  UpdateActions(&control);
}

// Judges one event, not the frame's sum: a delta of (2, 3) is 3.6 long and switches nothing, (3,
// 3) is 4.2 long and does. A gamepad control in use outweighs any delta.
bool Input::ShowsUse(const Control& control, Vec2 value) const {
  if (control.kind == ControlKind::Position) return false;
  if (control.name != "delta") return glm::length(value) > kDeliberate;
  const bool padIsHeld = std::ranges::any_of(values_, [](const auto& entry) {
    return entry.first.device == Device::Gamepad && glm::length(entry.second) > kDeliberate;
  });
  return !padIsHeld && glm::length(value) >= kDeliberateMouse;
}

// Keyboard and mouse share a scheme, so going from one to the other changes only the device that
// listeners are told.
void Input::SwitchScheme(Device device) {
  device_ = device;
  if (SchemeOf(device) == scheme_) return;
  // Listeners ask for the scheme, so what the old one holds is let go while it is still the current one.
  const auto held = std::exchange(values_, {});
  UpdateActions(nullptr);
  values_ = held;
  scheme_ = SchemeOf(device);
  // Held controls that the new scheme binds are taken up quietly, before anyone hears of the
  // change.
  UpdateActions(nullptr);
  schemeChanged.Raise();
}

void Input::Release(const std::function<bool(const Control&)>& which) {
  std::erase_if(values_, [&](const auto& entry) { return which(entry.first); });
  UpdateActions(nullptr);
}

Vec2 Input::ValueOf(const Control& control) const {
  // "any" is never stored but worked out from the device's buttons, as 1 or 0.
  if (control.name == "any") {
    const bool held = std::ranges::any_of(values_, [&](const auto& entry) {
      const auto& [other, value] = entry;
      return other.device == control.device && other.kind == ControlKind::Button && value.x >= 0.5f;
    });
    return {held, 0};
  }
  const auto found = values_.find(control);
  return found == values_.end() ? Vec2(0) : found->second;
}

Vec2 Input::ValueOf(const InputBinding& binding) const {
  if (binding.GetScheme() != scheme_ || !binding.Effective()) return {0, 0};
  if (binding.modifier && ValueOf(*binding.modifier).x < 0.5f) return {0, 0};
  const Vec2 value = ValueOf(*binding.Effective());
  if (binding.deadZone <= 0) return value;
  // Keeps the direction and stretches the length: with a dead zone of 0.2, a length of 0.6 becomes
  // 0.4 / 0.8 = 0.5.
  return Normalized(value) * InverseLerp(binding.deadZone, 1, glm::length(value));
}

Vec2 Input::ValueOf(const InputAction& action) const {
  Vec2 strongest{0}, composite{0}, compositeScale{1};
  if (values_.empty() || !action.IsEnabled()) return strongest;
  for (const InputBinding& binding : action.bindings) {
    const Vec2 value = ValueOf(binding);
    if (value == Vec2(0)) continue;
    if (binding.part != BindingType::None) {
      composite += DirectionOf(binding.part) * value.x;
      // All parts share one scale, that of the last part held; it is applied after the clamping.
      compositeScale = binding.scale;
    } else if (LengthSquared(value * binding.scale) > LengthSquared(strongest)) {
      strongest = value * binding.scale;
    }
  }
  // Two keys for up add to (0, 2) and are cut to (0, 1), up and right give about (0.71, 0.71), and
  // left and right cancel out. On a tie with a plain binding, the plain one wins.
  composite = ClampLength(glm::clamp(composite, -1.0f, 1.0f), 1) * compositeScale;
  return LengthSquared(composite) > LengthSquared(strongest) ? composite : strongest;
}

void Input::UpdateActions(const Control* cause) {
  // Read first: a listener may switch actions on, and the press that did so is not meant for them.
  std::vector<std::pair<Vec2, bool>> values;
  values.reserve(actions_.size());
  for (const InputAction* action : actions_) values.emplace_back(ValueOf(*action), action->IsEnabled());
  for (size_t i = 0; i < actions_.size(); ++i) {
    const auto [value, on] = values[i];
    actions_[i]->Update(value, on, cause ? cause->device : device_, !cause);
  }
  // Listeners may have switched actions meanwhile. This quiet pass lets those now off go, and has
  // those now on take up the held control without a press. It has no cause itself, so it ends
  // there.
  if (cause) UpdateActions(nullptr);
}

void Input::StartRebinding(Rebinding rebinding) {
  CancelRebinding();
  rebinding_ = std::move(rebinding);
}

// The state is cleared before the callback, which may thus start another rebinding. `match_` must
// not outlive `rebinding_`, since Update reads both once a match is there.
void Input::CancelRebinding() {
  match_.reset();
  const std::optional<Rebinding> ended = std::exchange(rebinding_, std::nullopt);
  if (ended && ended->onCancel) ended->onCancel();
}

// The cancel control is tested first, so it works however weakly it is pressed and even if the
// rebinding wouldn't accept it. A refused control leaves the rebinding waiting for another.
void Input::OfferToRebinding(const Control& control, float strength) {
  // A player with only a touchscreen has no other way out.
  if (Control::Parse(rebinding_->cancelControl) == control || control.device == Device::Touchscreen) {
    CancelRebinding();
  } else if (strength < 0.5f || !rebinding_->Accepts(control)) {
    return;
  } else if (const InputAction* keeper = rebinding_->KeeperOf(control, actions_)) {
    if (rebinding_->onRefused) rebinding_->onRefused(control, *keeper);
  } else if (!match_ || strength > match_->strength) {
    // A stronger candidate replaces the control but keeps the first one's time: 0.6 at 2.0 s, then
    // 0.9 at 2.05 s, binds the second, with the wait still counted from 2.0 s.
    match_ = Match{control, strength, match_ ? match_->time : Time::UnscaledNow()};
  }
}

void Input::FinishRebinding() {
  // Moved out first, so that `onComplete` finds no rebinding under way and can start the next.
  const Rebinding ended = *std::exchange(rebinding_, std::nullopt);
  ended.action->ApplyOverride(ended.bindingIndex, std::exchange(match_, std::nullopt)->control.Path());
  if (ended.onComplete) ended.onComplete();
}

}  // namespace Engine
