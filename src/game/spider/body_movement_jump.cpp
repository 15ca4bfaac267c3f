// Jumping, flight and landing.

#include "engine/animation/tweens.h"
#include "engine/audio/sound_emitter.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/camera/camera_controller.h"
#include "game/camera/follow_target.h"
#include "game/core/game_controller.h"
#include "game/settings/settings_controller.h"
#include "game/spider/body_movement.h"
#include "game/spider/master_leg_controller.h"
#include "game/web/web_controller.h"
#include "game/world/race_controller.h"

namespace Scripts::Spider {

using Singletons::CameraController;
using Singletons::SettingsController;

namespace {

constexpr float kLookAheadRadius = 0.5f;
constexpr float kLookAheadDistance = 5;
/// Units/s. Slower than this a spider in the air rests, is wedged, or tops a jump straight up: its velocity
/// points nowhere in particular, and turning after it would keep a wedged spider from ever lying still.
constexpr float kLeastSpeed = 0.3f;
/// Sine of the angle to the vertical within which a flight counts as straight up or down (5 degrees). Its
/// sideways part is then too slight to be a heading: a frame built on it would swing about between steps.
constexpr float kNearVertical = 0.087f;

/// Air control may speed the spider up only to a limit, but may always brake it.
bool MayAccelerate(float speed, float input, float limit) {
  return std::abs(speed) < limit || (std::abs(speed) > limit && speed * input < 0);
}

}  // namespace

void BodyMovement::InitializeJump() {
  // Cleared before the path check, so a refused jump isn't tried again in each following step.
  jumpInput_ = false;
  Transform& self = GetTransform();
  // Hanging from a ceiling, the world's up would lead into it and could cancel the body's up: at a
  // factor of 0.5, up and down average to zero. Aiming half a unit down instead gives (0, -0.75,
  // 0), a clear drop.
  const bool hangs = self.Up().y < -0.8f;
  const Vec3 aim = Lerp(kUp * (hangs ? -0.5f : 1.0f), self.Up(), aimJumpUpwardsFactor);
  const Vec3 force = Normalized(aim * std::sin(jumpAngle * kDegToRad)) * forceMagnitude;
  const Ray path{self.Position() + self.Up() * jumpCheckOffset, Normalized(force)};
  // Nothing but the input flag has changed so far, so a blocked jump leaves the spider standing as
  // it was.
  if (Physics::SphereCast(path, jumpCheckRadius, jumpCheckDistance, whatIsGround_)) {
    jumpNotPossibleSound->Play();
    return;
  }

  StartFalling();
  jumpTimer_ = jumpDelay;
  // This lookup has to come before the target frame is hung on the spider below, after which the
  // surface can't be reached through it. After a step without hits the frame already hangs there,
  // and the search may end at the spider's own body, which must not be pushed.
  if (Rigidbody* ground = targetTransform->Owner().GetInParents<Rigidbody>(); ground && ground != rb) {
    ground->AddImpulseAtPosition(-targetTransform->Up() * rb->Mass() * opposingJumpingForceMultiplier,
                                 rb->Position());
  }
  targetTransform->SetParent(&self);
  targetRigidBody_ = nullptr;
  rb->AddForce(force);

  jumpStuckTimer_ = jumpStuckTime;
  jumpStartPosition_ = jumpStuckPosition_ = self.Position();
  jumpStartRotation_ = self.Rotation();
  Singletons::WebController::Instance()->RecalculateSpringJoint();
  jumpSound->Play();
  PunchBall({-0.25f, 0.5f, -0.25f});
}

void BodyMovement::StartFalling() {
  state_ = MovementState::Jumping;
  masterLegController->SetState(MasterLegController::LegState::Jumping);
  rb->SetUseGravity(true);
}

void BodyMovement::PerformJumping() {
  jumpTimer_ -= Time::kStep;
  CheckIfStuck();
  // Refilled in each step of the flight, so the countdown is still full at touchdown.
  movementTimer_ = movementStopTime;

  const Vec3 velocity = rb->Velocity();
  const Ray path{GetTransform().Position(), Normalized(velocity)};
  const auto ahead = Physics::SphereCast(path, kLookAheadRadius, kLookAheadDistance, whatIsGround_);
  const Vec3 pathRight = FlightRight(velocity);
  // Once ground lies ahead, input no longer bends the path, while TurnInAir turns the body to meet
  // the surface.
  if (!ahead) SteerInAir(pathRight);
  TurnInAir(pathRight, ahead);
  // TurnInAir eases from this rotation in the next step, so it is stored only after the turn.
  lastRotation_ = GetTransform().Rotation();

  // Right after takeoff the trigger sphere can still overlap the ground just left. The delay keeps
  // the player's jump from ending there; other spiders land without it.
  if ((!isPlayer || jumpTimer_ <= 0) && TouchesGround()) PerformLanding();
}

Vec3 BodyMovement::FlightRight(Vec3 velocity) const {
  const float speed = glm::length(velocity);
  if (speed < kLeastSpeed) return Vec3(0);
  const Vec3 across = glm::cross(kUp, velocity);
  const float drift = glm::length(across);
  if (drift > kNearVertical * speed) return across / drift;
  // Straight up or down, the flight goes the way the spider faces, so that it steers and pitches as in any
  // other jump.
  const Vec3 right = GetTransform().Right();
  const Vec3 level = right - kUp * right.y;
  // A right that is nearly vertical leaves no level part to use, but then forward, at a right
  // angle to it, is nearly level, so this cross product can't vanish.
  return glm::length(level) > 0.1f ? Normalized(level)
                                   : Normalized(glm::cross(kUp, GetTransform().Forward()));
}

// Compares positions one jumpStuckTime apart. Two equal samples in a row mean that the spider
// hangs somewhere without touching ground, and it is respawned; the first sample of a spider that
// has none yet is only stored.
void BodyMovement::CheckIfStuck() {
  jumpStuckTimer_ -= Time::kStep;
  if (jumpStuckTimer_ > 0) return;
  jumpStuckTimer_ += jumpStuckTime;
  const Vec3 position = GetTransform().Position();
  if (!jumpStuckPosition_ || !IsZero(position - *jumpStuckPosition_)) {
    jumpStuckPosition_ = position;
    return;
  }
  // The start of the last jump replaces the stored respawn point. A spider that has never jumped
  // goes back to the stored one.
  if (jumpStartPosition_) {
    respawnPosition_ = *jumpStartPosition_;
    respawnRotation_ = jumpStartRotation_;
  }
  Respawn();
}

void BodyMovement::SteerInAir(Vec3 pathRight) {
  if (IsZero(moveInput_)) return;
  const Transform& frame = *CameraController::Instance()->InputTransform();
  const Vec3 speed = frame.DirectionToLocal(rb->Velocity());
  const bool alongPath = UsesTankControls();
  Vec3 acceleration(0);
  if (MayAccelerate(speed.x, moveInput_.x, aerialAccelerationThreshold)) {
    acceleration += aerialControlSpeedLeftRight * moveInput_.x * (alongPath ? pathRight : frame.Right());
  }
  if (MayAccelerate(speed.z, moveInput_.y, aerialAccelerationThreshold)) {
    // The cross product gives the level heading of the flight, without its climb or fall. Where
    // FlightRight found no direction, pathRight is zero and tank controls add nothing.
    const Vec3 forward = alongPath ? glm::cross(pathRight, kUp) : frame.Forward();
    acceleration += aerialControlSpeedForwardBackwards * moveInput_.y * forward;
  }
  // The forward value caps the sum of both axes, so a diagonal gains no extra push: 10 forward and
  // 6 sideways make about 11.7, cut to 10.
  rb->SetVelocity(rb->Velocity() +
                  ClampLength(acceleration, aerialControlSpeedForwardBackwards) * Time::kStep);
}

void BodyMovement::TurnInAir(Vec3 pathRight, const std::optional<RayHit>& ahead) {
  // Until the jump delay has run out, a surface ahead doesn't yet turn the feet toward it.
  const bool aboutToLand = ahead && jumpTimer_ <= 0;
  if (isPlayer) {
    CameraController::Instance()->SetDampingMode(aboutToLand ? CameraDamping::Default
                                                             : CameraDamping::Jumping);
  }
  const Vec3 velocity = rb->Velocity();
  if (IsZero(velocity)) return;

  Quat look = lastRotation_;
  if (aboutToLand) {
    // Even without a heading the feet must come first, or a drop from a ceiling would end on the back.
    const Vec3 forward = glm::cross(IsZero(pathRight) ? GetTransform().Right() : pathRight, ahead->normal);
    look = LookRotation(IsZero(forward) ? GetTransform().Forward() : forward, ahead->normal);
  } else if (!IsZero(pathRight)) {
    const float pitch = SettingsController::Instance()->ArachnophobiaMode() ? 90 : pitchAngle;
    const Vec3 forward = AngleAxis(-pitch, pathRight) * Normalized(velocity);
    look = LookRotation(forward, glm::cross(forward, pathRight));
  }
  const float smoothness = ahead ? landingRotationSmoothness : jumpingRotationSmoothness;
  GetTransform().SetRotation(Slerp(lastRotation_, look, 1 / (smoothness + 1)));
  // Pinned to the rotation at takeoff, the ball's parent doesn't turn with the body in flight, so
  // RollBall alone shows the motion. PerformLanding lines it up with the body again.
  ballScaler->SetRotation(jumpStartRotation_);
  RollBall(velocity * 0.5f, kNoRotation);
}

bool BodyMovement::TouchesGround() const {
  const bool isBall = SettingsController::Instance()->ArachnophobiaMode();
  const float offset = isBall ? landingTriggerOffsetArachnophobia : landingTriggerOffset;
  const float radius = isBall ? landingTriggerRadiusArachnophobia : landingTriggerRadius;
  return Physics::CheckSphere(GetTransform().Position() + GetTransform().Up() * offset, radius,
                              whatIsGround_);
}

void BodyMovement::PerformLanding() {
  if (isPlayer) CameraController::Instance()->PerformScreenShake();
  // Read before the velocity is zeroed below; a loose surface receives it as an impulse.
  const Vec3 impact = rb->Velocity();
  masterLegController->SetState(MasterLegController::LegState::Landing);
  state_ = MovementState::Walking;
  rb->SetUseGravity(false);
  rb->SetVelocity(Vec3(0));
  rb->SetAngularVelocity(Vec3(0));
  if (IsZero(moveInput_)) masterLegController->ResetAllLegs(false);
  landingSound->Play();

  CalculateRayCasts();
  PerformRayCasts();
  // PerformRayCasts has just put the target frame on the surface, which this check reads. Leaving
  // here keeps a kill surface from being pushed or handled as a landing place.
  if (CheckKillSurface()) return;
  if (hitAmount_ > 0) {
    CalculateTargetPosition();
    CalculateTargetRotation();
    if (targetRigidBody_ && !targetRigidBody_->IsKinematic()) {
      targetRigidBody_->AddImpulseAtPosition(impact * landingForceMultiplier, rb->Position());
    } else if (StandsSomewhereSafe()) {
      respawnTimer_ = respawnInterval;
      SetRespawnPositionToCurrentPosition();
    }
    if (isPlayer && Game::RaceController::Instance) Game::RaceController::Instance->CancelRace();
  }
  ballScaler->SetLocalRotation(kNoRotation);
  PunchBall({0.25f, -0.5f, 0.25f});
  if (isPlayer) CameraController::Instance()->FollowCameraFollowTarget()->ResetCameraOffsets();
}

void BodyMovement::PunchBall(Vec3 punch) {
  // A jump soon after a landing can interrupt the earlier punch. Stopping it and restoring the
  // scale makes each punch start from 1, so no leftover stretch builds up.
  Tweens::Kill(ballScaler);
  ballScaler->SetLocalScale(Vec3(1));
  Tweens::PunchScale(*ballScaler, punch, 0.5f, 5, 1);
}

}  // namespace Scripts::Spider
