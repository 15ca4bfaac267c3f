/*
 * Switches the photo mode on and off through PauseGame, which moves the time scale, PhotoMode's
 * activation and the game's input together. The state is kept in gamePaused_, so that PauseAction
 * can invert it and OnDestroy can tell whether time is still stopped. An active sticker mode comes
 * first, whichever way the call was meant to go.
 */
#include "game/photo/photo_mode_pauser.h"

#include "engine/input/player_input.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "game/photo/photo_mode.h"
#include "game/photo/photo_mode_inputs.h"
#include "game/photo/photo_mode_sticker_controller.h"

namespace Scripts::PhotoMode {

ENGINE_TYPE(PhotoModePauser);

void PhotoModePauser::Describe(Type<PhotoModePauser>& type) {
  type.Field("pauseActionActivation", &PhotoModePauser::pauseActionActivation)
      .Property("gamePaused", &PhotoModePauser::gamePaused_)
      .Operation("PauseAction", &PhotoModePauser::PauseAction)
      .Operation("PauseGame", &PhotoModePauser::PauseGame);
}

void PhotoModePauser::OnCreate() {
  playerInput_ = World::Current().FindFirst<PlayerInput>();
  photoModeBehaviors_ = Owner().Get<PhotoMode>();
  stickerController_ = Owner().GetInChildren<PhotoModeStickerController>();
  // Read once, here: setting the flag later neither adds nor removes the handler.
  if (pauseActionActivation) {
    Ref(Owner().Get<PhotoModeInputs>())->PauseEvent.Add(this, &PhotoModePauser::PauseAction);
  }
}

// Scene fades run in real time, so a level can end during the photo mode. The next must not start frozen.
void PhotoModePauser::OnDestroy() {
  if (gamePaused_) Time::SetScale(1);
}

void PhotoModePauser::PauseGame(bool pause) {
  // gamePaused_ is left as it was, so leaving the photo mode while placing a sticker takes two
  // calls: the first ends the sticker mode, the second resumes the game.
  if (stickerController_->IsActive()) {
    stickerController_->ToggleStickerMode(false);
    return;
  }
  gamePaused_ = pause;
  Time::SetScale(pause ? 0 : 1);
  photoModeBehaviors_->Activate(pause);
  if (playerInput_) playerInput_->SetEnabled(!pause);
}

}  // namespace Scripts::PhotoMode
