// The walking step: turn, advance, and hold on to the surface.

#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/camera/camera_controller.h"
#include "game/core/game_controller.h"
#include "game/settings/settings_controller.h"
#include "game/spider/body_movement.h"
#include "game/spider/master_leg_controller.h"

namespace Scripts::Spider {

using Singletons::CameraController;
using Singletons::GameController;
using Singletons::SettingsController;

// Input is settled first, since speed, gait and the need for ray casts all depend on moveVector_.
void BodyMovement::PerformWalking() {
  if (isAnimated_) {
    moveVector_ = GameController::Instance()->moveInputAnimation;
  } else if (!isPlayer) {
    NpcWalk();
  } else if (jumpInput_) {
    InitializeJump();
  }
  // The exchange uses up the press, so one press toggles sprinting once, however many steps
  // follow.
  if (std::exchange(sprintInput_, false)) isSprinting_ = !isSprinting_;
  const float speed = movementSpeed * (isSprinting_ ? movementBoostFactor : 1);
  UpdateGait();

  // Bystanders on solid ground have nothing new to feel, which keeps a crowd cheap.
  const bool knowsNoGround = Surface() == &GetTransform();
  bool onWeb = false;
  if (isPlayer || targetRigidBody_ || knowsNoGround || !IsZero(moveVector_)) {
    CalculateRayCasts();
    onWeb = PerformRayCasts();
  }
  if (CheckKillSurface()) return;

  if (hitAmount_ > 0) {
    FollowSurface(onWeb, speed);
  } else {
    StartFalling();
  }
  // The next step turns on from this saved rotation, not from whatever the body has been turned to
  // in between.
  lastRotation_ = GetTransform().Rotation();
}

void BodyMovement::UpdateGait() {
  if (IsZero(moveVector_)) {
    if (SettingsController::Instance()->AutoStopSprint()) isSprinting_ = false;
    movementTimer_ -= Time::kStep;
  } else {
    movementTimer_ = movementStopTime;
  }
  if (moveVector_.y != 0) isMovingForward_ = moveVector_.y > 0;
}

void BodyMovement::FollowSurface(bool onWeb, float speed) {
  // A resting spider keeps its target, or it would creep down every curved surface.
  if (Surface() != oldTargetTransformParent_ || !IsZero(moveVector_) || movementTimer_ > 0) {
    CalculateTargetPosition();
    CalculateTargetRotation();
  }
  if (isPlayer)
    CameraController::Instance()->SetDampingMode(onWeb ? CameraDamping::Web : CameraDamping::Default);

  const float height = onWeb ? rootVerticalOffsetWeb : rootVerticalOffsetDefault;
  // Closes a fixed share of the gap in each step: a smoothness of 4 gives a fifth.
  root->SetLocalPosition(Lerp(root->LocalPosition(), kUp * height, 1 / (verticalSmoothness + 1)));
  MoveToTargetTransform(speed);

  Rigidbody* ground = Surface() ? Surface()->Owner().Get<Rigidbody>() : nullptr;
  // The spider's own body is left out, because Surface() may be the spider itself when it knows no
  // ground.
  if (ground && ground != rb)
    ground->AddForceAtPosition(Physics::Gravity() * gravityMultiplier, root->Position());
}

void BodyMovement::MoveToTargetTransform(float speed) {
  constexpr float kDrunkSmoothness = 100;
  Transform& self = GetTransform();
  const Quat goal = AngleAxis(drunkRotation_, targetTransform->Up()) * targetTransform->Rotation();
  const float lag = Angle(lastRotation_, goal) - std::abs(angleDifference_);
  // Turns faster when far behind: a lag of 20 over a threshold of 10, with a factor of 0.1, gives
  // 3, and a smoothness of 9 then makes it 3/10 of the way.
  const float hurry = std::abs(lag) > angelDiffThreshold ? 1 + lag * angleDiffFactor : 1;
  const float smoothness = isDrunk ? kDrunkSmoothness : rotationSmoothness;
  self.SetRotation(Slerp(lastRotation_, goal, hurry / (smoothness + 1)));

  const Vec3 sway = targetTransform->DirectionToWorld({drunkOffset_.x, 0, drunkOffset_.y}) * drunkAmplitude;
  const Vec3 pull = self.PointToLocal(targetTransform->Position() + sway) * (isDrunk ? 1 : verticalSpeed);
  // Walking and the pull to the target share one limit: 1 forward and 1 down are cut to about 0.71
  // each.
  const Vec3 heading = self.DirectionToWorld(ClampLength(kForward * moveVector_.y + pull, 1));
  const Vec3 carried = targetRigidBody_ ? targetRigidBody_->Velocity() : Vec3(0);
  rb->SetAngularVelocity(Vec3(0));
  rb->SetVelocity(heading * (isDrunk ? 1 : speed) + carried);
  // Stored last, because FollowSurface compares it with the current surface to notice a change.
  oldTargetTransformParent_ = Surface();
}

void BodyMovement::UpdateDrunkenness() {
  drunkTimer_ -= Time::Delta();
  if (drunkTimer_ > 0) return;
  // Adding keeps the overshoot: with a period of 2, a timer at -0.1 restarts at 1.9, so the rhythm
  // does not slip.
  drunkTimer_ += drunkPeriod;
  drunkOffset_ = isDrunk ? Normalized(Random::Shared().InsideUnitCircle()) : Vec2(0);
  drunkRotation_ = isDrunk ? Random::Shared().Range(-drunkAngle, drunkAngle) : 0;
}

void BodyMovement::RollBall(Vec3 velocity, Quat axes) {
  // Distance is taken as an angle in radians, as for a ball of radius 1: one unit turns it by
  // about 57.3 degrees.
  const Vec3 degrees = velocity * Time::Delta() * kRadToDeg;
  ball->Rotate(axes * kRight, degrees.z);
  ball->Rotate(axes * kForward, -degrees.x);
}

Sequence BodyMovement::ResetLegs(MovementState movementStateAfter) {
  // A flight is left to its landing, which plants the legs and switches gravity off; walking on from the
  // air would keep both as they were in flight.
  while (state_ == MovementState::Jumping) co_await NextFrame();
  state_ = MovementState::ResetLegs;
  masterLegController->ResetAllLegs(false);
  co_await Seconds(0.05f);
  // This overwrites any state set during the short wait.
  state_ = movementStateAfter;
}

}  // namespace Scripts::Spider
