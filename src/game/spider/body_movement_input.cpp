// How the player's input becomes steering, on floors, walls and ceilings.

#include "engine/render/camera.h"
#include "game/camera/camera_controller.h"
#include "game/core/game_controller.h"
#include "game/input/mobile_controls.h"
#include "game/settings/settings_controller.h"
#include "game/spider/body_movement.h"

namespace Scripts::Spider {

using Singletons::CameraController;
using Singletons::GameController;
using Singletons::MobileControls;
using Singletons::SettingsController;

bool BodyMovement::TakesInput() const {
  return isPlayer && GameController::Instance()->State() == GameController::GameState::Running;
}

bool BodyMovement::UsesTankControls() {
  return SettingsController::Instance()->ControlScheme() == General::ControlSchemeType::CharacterBased &&
         GameController::Instance()->InputIsKeyboardMouse();
}

void BodyMovement::OnMove(const InputContext& context) {
  if (TakesInput() && context.ReadVector() != oldMoveInput_) MobileControls::HideForHardwareInput();
  MobileMove(context.ReadVector());
}

void BodyMovement::OnJump(const InputContext& context) {
  if (TakesInput() && state_ != MovementState::Jumping) MobileControls::HideForHardwareInput();
  MobileJump(context.ReadButton());
}

void BodyMovement::OnSprint(const InputContext& context) {
  if (TakesInput()) MobileControls::HideForHardwareInput();
  MobileSprint(context.ReadButton());
}

// Input that isn't taken counts as a centred stick, so the next move event after the game leaves
// Running clears a direction that is still held.
void BodyMovement::MobileMove(Vec2 value) {
  if (!TakesInput()) value = Vec2(0);
  if (value != oldMoveInput_) moveInput_ = oldMoveInput_ = value;
}

void BodyMovement::MobileJump(bool value) {
  if (!TakesInput()) {
    jumpInput_ = false;
  } else if (state_ != MovementState::Jumping) {
    // A tap may end before the next physics step comes; its release must not take the jump back.
    jumpInput_ = jumpInput_ || value;
  }
}

// Only a press counts: letting go leaves the flag set, and ResetInput clears it.
void BodyMovement::MobileSprint(bool value) {
  if (TakesInput() && value) sprintInput_ = true;
}

void BodyMovement::ResetInput() {
  // With oldMoveInput_ cleared as well, MobileMove takes a stick still held at its former value as
  // new input.
  moveInput_ = oldMoveInput_ = Vec2(0);
  jumpInput_ = false;
  sprintInput_ = false;
}

void BodyMovement::StopPlayerAnimation() {
  isAnimated_ = false;
  moveVector_ = Vec2(0);
}

void BodyMovement::CalculateMoveVector() {
  // LookAtCoroutine writes moveVector_ itself while it runs; a value computed here would undo its
  // turn.
  if (lookAtCoroutineActive_) return;
  if (UsesTankControls()) {
    moveVector_ = moveInput_;
    return;
  }
  // Mixing two of the camera's axes leaves a direction along the surface, however the camera faces it.
  const Transform& camera = CameraController::Instance()->MainCamera()->GetTransform();
  const Vec3 up = GetTransform().Up();
  const float uprightness = glm::dot(up, camera.Up());
  // Both terms must agree once flattened onto the surface. With the camera pitched 45 degrees down
  // at a floor, its up and forward both flatten to "away"; pitched 45 degrees up at a ceiling, up
  // flattens to "nearer", so forward has to be subtracted or the two would cancel.
  const Vec3 forward = uprightness > 0 ? camera.Up() + camera.Forward() : camera.Up() - camera.Forward();
  Vec3 right = camera.Right();
  // On a wall beside the camera, the camera's right points into or out of the wall and flattens to
  // nothing, so its forward stands in: right on the stick leads away along a left-hand wall and
  // nearer along a right-hand one.
  if (std::abs(uprightness) < 0.5f) {
    right += glm::dot(up, camera.Right() - camera.Forward()) > 0 ? camera.Forward() : -camera.Forward();
  }

  const Vec3 offset = moveTargetDistance * (Normalized(ProjectOnPlane(forward, up)) * moveInput_.y +
                                            Normalized(ProjectOnPlane(right, up)) * moveInput_.x);
  if (moveTarget) moveTarget->SetPosition(GetTransform().Position() + offset);
  const Vec3 local = GetTransform().DirectionToLocal(offset);
  // A full diagonal would have a length of about 1.41; the clamp brings it back to 1.
  moveVector_ = ClampLength(Vec2(local.x, local.z), 1);
}

}  // namespace Scripts::Spider
