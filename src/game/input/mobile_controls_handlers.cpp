// What the on-screen controls' events are bound to.

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/touch_controls.h"
#include "game/camera/camera_controller.h"
#include "game/camera/camera_mouse_look.h"
#include "game/core/game_controller.h"
#include "game/input/mobile_controls.h"
#include "game/spider/body_movement.h"
#include "game/spider/spider_interaction.h"
#include "game/wardrobe/emote_controller.h"
#include "game/web/web_controller.h"

namespace Scripts::Singletons {
namespace {

// Looked up on each call and not stored, so a change of follow camera is picked up. Both the
// controller and its mouse look have to exist.
Camera::CameraMouseLook& Look() { return *CameraController::Instance()->FollowCameraMouseLook(); }

bool InCutscene() { return GameController::Instance()->State() == GameController::GameState::Cutscene; }

/// Rises from nothing at the dead zone's edge to full length.
Vec2 BeyondDeadZone(Vec2 value, float deadZone) {
  // With a dead zone of 0.2, a length of 0.6 becomes (0.6 - 0.2) / (1 - 0.2) = 0.5 in the same
  // direction, and a length of 1 stays 1.
  return Normalized(value) * InverseLerp(deadZone, 1, glm::length(value));
}

}  // namespace

void MobileControls::MobileMove(Vec2 value) {
  const Vec2 move = BeyondDeadZone(value, joystickMoveDeadZone);
  // Zero is not passed on from here; ResetMobileMove is what sends the stop.
  if (move != Vec2(0)) player_->MobileMove(move);
}

void MobileControls::ResetMobileMove() {
  if (player_) player_->MobileMove(Vec2(0));
}

void MobileControls::MobileLook(Vec2 value) { Look().MobileLook(value); }

void MobileControls::MobileShootLook(Vec2 value) {
  // Inside the dead zone nothing is sent, so the last look value stands until ResetMobileLook.
  // Beyond it, a length of 0.6 with the default settings gives 0.5 * 2 = 1.
  if (glm::length(value) < joystickShootWebDeadZone) return;
  Look().MobileJoystickLook(BeyondDeadZone(value, joystickShootWebDeadZone) * joystickShootWebFactor);
}

// Dragging and the joystick feed separate inputs of the camera, so both are cleared.
void MobileControls::ResetMobileLook() {
  Look().MobileLook(Vec2(0));
  Look().MobileJoystickLook(Vec2(0));
}

// A control lets go when its scene ends, and by then the spider may have gone with the ground it stood on.
void MobileControls::Jump(bool value) {
  if (player_) player_->MobileJump(value);
}

void MobileControls::Sprint(bool value) {
  if (player_) player_->MobileSprint(value);
}

// webController_ is filled in OnStart, so the web commands need the component to have started.
void MobileControls::ShootWeb(bool value) { webController_->MobileShootWeb(value); }
void MobileControls::ToggleWeb() { webController_->MobileToggleWeb(); }
void MobileControls::QuickBuild() { webController_->MobileQuickBuild(); }
void MobileControls::FixedAnchor() { webController_->MobileFixedAnchor(); }
void MobileControls::MovingAnchor() { webController_->MobileMovingAnchor(); }
void MobileControls::DeleteWeb() { webController_->MobileDeleteWeb(); }
void MobileControls::Emote(bool value) { Emotes::EmoteController::Instance()->MobileEmote(value); }
void MobileControls::Pause() { GameController::Instance()->PauseGame(); }

void MobileControls::Interact() {
  if (InCutscene()) return;
  // The press that starts a conversation is not meant for its first line.
  const bool couldContinue = currentContinueButton_ && currentContinueButton_->IsRunning();
  // This call may itself set a new continue button, which is why the check was made before it.
  spiderInteraction_->MobileInteract();
  if (couldContinue) ClickContinueButton();
}

// Null is accepted and means that there is nothing to continue.
void MobileControls::SetCurrentContinueButton(Button* button) { currentContinueButton_ = button; }

void MobileControls::ClickContinueButton() {
  if (currentContinueButton_) currentContinueButton_->Click();
}

void MobileControls::Guard(std::initializer_list<Component*> controls, bool pressed) const {
  for (Component* control : controls) {
    // Only a press without multi-touch makes the images ignore touches. A release makes them
    // respond again whatever the setting, so a change of setting in between cannot leave them
    // dead. Each control needs an Image on its own object.
    Ref(control->Owner().Get<Image>())->raycastTarget = !pressed || multiTouch_;
  }
}

void MobileControls::OnJoystickMoveDown(bool pressed) {
  Guard({emoteButton, toggleWebButton, pauseButton, movingAnchorButton, fixedAnchorButton}, pressed);
}

void MobileControls::OnJoystickShootLookDown(bool pressed) {
  Guard({jumpButton, topQuickBuildButton, bottomQuickBuildButton, deleteWebButton, sprintButton,
         interactButton},
        pressed);
}

void MobileControls::OnDragAreaDown(bool pressed) {
  // A drag blocks the same buttons as the shooting joystick, and also that joystick. The
  // joystick's own handler leaves it out, as it would otherwise block the control being held.
  OnJoystickShootLookDown(pressed);
  Guard({joystickShootWeb}, pressed);
  // Touching the drag area also advances a conversation, on the press and not on the release.
  if (pressed && !InCutscene()) ClickContinueButton();
}

}  // namespace Scripts::Singletons
