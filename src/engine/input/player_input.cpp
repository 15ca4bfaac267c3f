/*
 * Ties an input-action asset to this component's life: enabling it switches the asset on and
 * passes performed actions on to the events wired in content, and disabling undoes both. `actions`
 * must name a known asset and stay the same in between, or the wrong one is switched.
 */
#include "engine/input/player_input.h"

#include "engine/input/input.h"
#include "engine/platform/event_pump.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {

ENGINE_TYPE(PlayerInput);

void PlayerInput::ActionEvent::Describe(Type<ActionEvent>& type) {
  type.Field("action", &ActionEvent::action).Field("onPerformed", &ActionEvent::onPerformed);
}

void PlayerInput::Describe(Type<PlayerInput>& type) {
  type.Field("actions", &PlayerInput::actions)
      .Field("events", &PlayerInput::events)
      .Property("CurrentControlScheme", &PlayerInput::CurrentControlScheme)
      .Property("HasDevice", &PlayerInput::HasDevice);
}

std::string_view PlayerInput::CurrentControlScheme() const {
  return SchemeName(Input::Get().CurrentScheme());
}

// Only gamepads are counted; with any other scheme the device is taken to be there.
bool PlayerInput::HasDevice() const {
  if (!IsRunning()) return false;
  return Input::Get().CurrentScheme() != Scheme::Gamepad ||
         World::Current().Get<EventPump>().GamepadCount() > 0;
}

void PlayerInput::OnEnable() {
  Input::Get().GetAsset(actions).Enable();
  for (size_t i = 0; i < events.size(); ++i) {
    // Captures the index, not a reference, which would dangle if the list were reallocated.
    events[i].action.Subscribe(this, [this, i] { events.at(i).onPerformed.Raise(); });
  }
}

void PlayerInput::OnDisable() {
  // The asset has a single switch and no count, so this also silences it for any other component
  // that names it.
  Input::Get().GetAsset(actions).Disable();
  for (const ActionEvent& event : events) event.action.Unsubscribe(this);
}

// The next scene starts with working actions, whether or not it has a player.
void PlayerInput::OnDestroy() { Input::Get().GetAsset(actions).Enable(); }

}  // namespace Engine
