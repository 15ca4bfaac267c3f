/*
 * Guards the way in and out of the photo mode, leaving the switch itself to the pauser. Both the
 * leave action and Toggle ask the pauser for its state first.
 */
#include "game/photo/photo_mode_door.h"

#include "engine/scene/type.h"
#include "game/core/game_controller.h"
#include "game/photo/photo_mode_pauser.h"

namespace Scripts::PhotoMode {

using Singletons::GameController;

ENGINE_TYPE(PhotoModeDoor);

void PhotoModeDoor::Describe(Type<PhotoModeDoor>& type) {
  type.Field("pauser", &PhotoModeDoor::pauser)
      .Field("leaveAction", &PhotoModeDoor::leaveAction)
      .Field("onEntered", &PhotoModeDoor::onEntered)
      .Field("onLeft", &PhotoModeDoor::onLeft)
      .Operation("Toggle", &PhotoModeDoor::Toggle)
      .Operation("SetInside", &PhotoModeDoor::SetInside);
}

void PhotoModeDoor::OnCreate() {
  leaveAction.Subscribe(this, [this] {
    if (pauser->GamePaused()) pauser->PauseGame(false);
  });
}

void PhotoModeDoor::Toggle() {
  // The controls window stops time without leaving the running state.
  const bool playing =
      GameController::Instance()->State() == GameController::GameState::Running && Time::Scale() > 0;
  // Under another menu's pause neither condition holds and the call is ignored. Inside the photo
  // mode the second one lets the player out, even with time stopped.
  if (playing || pauser->GamePaused()) pauser->PauseAction();
}

}  // namespace Scripts::PhotoMode
