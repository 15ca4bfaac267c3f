#include "game/spider/body_movement.h"

#include "engine/physics/rigidbody.h"
#include "game/core/game_controller.h"
#include "game/settings/settings_controller.h"
#include "game/spider/spider_customization.h"

namespace Scripts::Spider {

using Singletons::GameController;
using Singletons::SettingsController;

void BodyMovement::OnEnable() {
  moveInputAction.Subscribe(this, &BodyMovement::OnMove);
  jumpInputAction.Subscribe(this, &BodyMovement::OnJump);
  sprintInputAction.Subscribe(this, &BodyMovement::OnSprint);
  SettingsController::Instance()->OnSettingsUpdated.Add(this, &BodyMovement::OnSettingsUpdated);
  OnSettingsUpdated();
}

void BodyMovement::OnDisable() {
  moveInputAction.Unsubscribe(this);
  jumpInputAction.Unsubscribe(this);
  sprintInputAction.Unsubscribe(this);
  if (SettingsController::Instance()) SettingsController::Instance()->OnSettingsUpdated.Remove(this);
  // Hiding the spider ends a turn under way, which would otherwise keep the steering for good.
  lookAtCoroutineActive_ = false;
}

void BodyMovement::OnStart() {
  rb->SetUseGravity(false);
  rb->SetKinematic(false);
  rb->SetVelocity(Vec3(0));
  rb->SetAngularVelocity(Vec3(0));
  defaultScale_ = GetTransform().Scale();
  state_ = MovementState::Walking;
  lastRotation_ = GetTransform().Rotation();
  SetRespawnPositionToCurrentPosition();
  SetIsUnderwater(false);
  movementTimer_ = movementStopTime;
  respawnTimer_ = respawnInterval;
  underwaterTimer_ = underwaterTime;
  if (spiderCustomization) spiderCustomization->RandomizeBow();
  OnSettingsUpdated();
}

// The target frame lives on the surface, out of reach of the spider's own destruction.
void BodyMovement::OnDestroy() {
  if (targetTransform) Destroy(&targetTransform->Owner());
}

void BodyMovement::OnSettingsUpdated() {
  const SettingsController& settings = *SettingsController::Instance();
  root->Owner().SetActive(!settings.ArachnophobiaMode());
  if (ball) ball->Owner().SetActive(settings.ArachnophobiaMode());
  whatIsGround_ = settings.WaterWalking() ? whatIsGroundWaterWalking : whatIsGroundDefault;
}

void BodyMovement::OnFrame() {
  if (GameController::Instance()->State() == GameController::GameState::Paused) return;
  if (isPlayer) {
    CheckPlayerSafety();
  } else if (isUnderwater_) {
    StartSequence(WaterSplashCoroutine());
    Respawn();
  }
  if (ball && !IsZero(moveVector_)) {
    const Pose& pose = GetTransform().WorldPose();
    RollBall(pose.Unscaled(GetTransform().DirectionToLocal(rb->Velocity())), pose.rotation);
  }
}

void BodyMovement::OnPhysicsStep() {
  if (GameController::Instance()->State() == GameController::GameState::Paused) return;
  // From the poses of this step, not from those shown between steps, so that the steering is the same at
  // any frame rate.
  if (isPlayer) {
    CalculateMoveVector();
    UpdateDrunkenness();
  }
  if (state_ == MovementState::Jumping) {
    PerformJumping();
  } else if (state_ != MovementState::ResetLegs) {
    PerformWalking();
  }
}

}  // namespace Scripts::Spider
