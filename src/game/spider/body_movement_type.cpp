// What content can set, read and call on a spider.

#include "engine/audio/sound_emitter.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type.h"
#include "game/spider/body_movement.h"
#include "game/spider/master_leg_controller.h"
#include "game/spider/spider_customization.h"
#include "game/wardrobe/spider_emotes.h"

namespace Scripts::Spider {

ENGINE_TYPE(BodyMovement);

// Ties the names that content uses to the members behind them, in three groups: fields, properties
// that go through accessors, and operations to call. The name is a string of its own, so renaming
// a member in C++ leaves the name that content sees as it was, while editing the string changes
// it. Mind the case: isPlayer and IsPlayer are two entries, the first bound to the stored flag and
// the second to a getter.
void BodyMovement::Describe(Type<BodyMovement>& type) {
  // Fields are bound by member pointer, with no accessor in between that could check or limit a
  // value, so content has to keep to what the movement code needs. The walking step divides by
  // rotationSmoothness + 1 and by verticalSmoothness + 1: there -1 would divide by zero, 0 covers
  // the whole way in one step, and 4 covers a fifth of what remains. It also reads movementSpeed
  // and movementBoostFactor afresh, so a change counts from the next step; 2 and 1.5 give a sprint
  // of 3.
  type.Field("whatIsGroundDefault", &BodyMovement::whatIsGroundDefault)
      .Field("whatIsGroundWaterWalking", &BodyMovement::whatIsGroundWaterWalking)
      .Field("rayConfigurationFans", &BodyMovement::rayConfigurationFans)
      .Field("isPlayer", &BodyMovement::isPlayer)
      .Field("isWardrobeSpider", &BodyMovement::isWardrobeSpider)
      .Field("playerInteraction", &BodyMovement::playerInteraction)
      .Field("minFollowDistance", &BodyMovement::minFollowDistance)
      .Field("waitForMeActivateDistance", &BodyMovement::waitForMeActivateDistance)
      .Field("waitForMeDeactivateDistance", &BodyMovement::waitForMeDeactivateDistance)
      .Field("lookAtDistance", &BodyMovement::lookAtDistance)
      .Field("root", &BodyMovement::root)
      .Field("rb", &BodyMovement::rb)
      .Field("masterLegController", &BodyMovement::masterLegController)
      .Field("emotes", &BodyMovement::emotes)
      .Field("spiderCustomization", &BodyMovement::spiderCustomization)
      .Field("moveTarget", &BodyMovement::moveTarget)
      .Field("targetTransform", &BodyMovement::targetTransform)
      .Field("ballScaler", &BodyMovement::ballScaler)
      .Field("ball", &BodyMovement::ball)
      .Field("movementSpeed", &BodyMovement::movementSpeed)
      .Field("movementBoostFactor", &BodyMovement::movementBoostFactor)
      .Field("movementStopTime", &BodyMovement::movementStopTime)
      .Field("verticalSpeed", &BodyMovement::verticalSpeed)
      .Field("rootVerticalOffsetDefault", &BodyMovement::rootVerticalOffsetDefault)
      .Field("rootVerticalOffsetWeb", &BodyMovement::rootVerticalOffsetWeb)
      .Field("verticalSmoothness", &BodyMovement::verticalSmoothness)
      .Field("moveTargetDistance", &BodyMovement::moveTargetDistance)
      .Field("rotationSpeed", &BodyMovement::rotationSpeed)
      .Field("rotationSmoothness", &BodyMovement::rotationSmoothness)
      .Field("angelDiffThreshold", &BodyMovement::angelDiffThreshold)
      .Field("angleDiffFactor", &BodyMovement::angleDiffFactor)
      .Field("lookAtFactor", &BodyMovement::lookAtFactor)
      .Field("lookAtTolerance", &BodyMovement::lookAtTolerance)
      .Field("forceMagnitude", &BodyMovement::forceMagnitude)
      .Field("jumpAngle", &BodyMovement::jumpAngle)
      .Field("aerialControlSpeedForwardBackwards", &BodyMovement::aerialControlSpeedForwardBackwards)
      .Field("aerialControlSpeedLeftRight", &BodyMovement::aerialControlSpeedLeftRight)
      .Field("aerialAccelerationThreshold", &BodyMovement::aerialAccelerationThreshold)
      .Field("jumpDelay", &BodyMovement::jumpDelay)
      .Field("landingTime", &BodyMovement::landingTime)
      .Field("aimJumpUpwardsFactor", &BodyMovement::aimJumpUpwardsFactor)
      .Field("jumpCheckOffset", &BodyMovement::jumpCheckOffset)
      .Field("jumpCheckRadius", &BodyMovement::jumpCheckRadius)
      .Field("jumpCheckDistance", &BodyMovement::jumpCheckDistance)
      .Field("landingTriggerOffset", &BodyMovement::landingTriggerOffset)
      .Field("landingTriggerRadius", &BodyMovement::landingTriggerRadius)
      .Field("landingTriggerOffsetArachnophobia", &BodyMovement::landingTriggerOffsetArachnophobia)
      .Field("landingTriggerRadiusArachnophobia", &BodyMovement::landingTriggerRadiusArachnophobia)
      .Field("jumpingRotationSmoothness", &BodyMovement::jumpingRotationSmoothness)
      .Field("landingRotationSmoothness", &BodyMovement::landingRotationSmoothness)
      .Field("pitchAngle", &BodyMovement::pitchAngle)
      .Field("jumpStuckTime", &BodyMovement::jumpStuckTime)
      .Field("respawnInterval", &BodyMovement::respawnInterval)
      .Field("minRespawnHeight", &BodyMovement::minRespawnHeight)
      .Field("underwaterTime", &BodyMovement::underwaterTime)
      .Field("isDrunk", &BodyMovement::isDrunk)
      .Field("drunkAmplitude", &BodyMovement::drunkAmplitude)
      .Field("drunkPeriod", &BodyMovement::drunkPeriod)
      .Field("drunkAngle", &BodyMovement::drunkAngle)
      .Field("gravityMultiplier", &BodyMovement::gravityMultiplier)
      .Field("landingForceMultiplier", &BodyMovement::landingForceMultiplier)
      .Field("opposingJumpingForceMultiplier", &BodyMovement::opposingJumpingForceMultiplier)
      .Field("moveInputAction", &BodyMovement::moveInputAction)
      .Field("jumpInputAction", &BodyMovement::jumpInputAction)
      .Field("sprintInputAction", &BodyMovement::sprintInputAction)
      .Field("jumpSound", &BodyMovement::jumpSound)
      .Field("jumpNotPossibleSound", &BodyMovement::jumpNotPossibleSound)
      .Field("waterSplashSound", &BodyMovement::waterSplashSound)
      .Field("landingSound", &BodyMovement::landingSound)
      .Field("waitForMeSound", &BodyMovement::waitForMeSound)
      .Field("onRespawn", &BodyMovement::onRespawn);

  // State, IsAnimated and FollowTarget come with a setter; the other seven have a getter alone,
  // because they report what the movement works out or was set up with. The legs read some of the
  // same values through the same getters: State, where Emote keeps a leg from stepping on account
  // of distance, MoveVector, whose y says which way to reach for the next foothold, and
  // IsSprinting, which halves the time of a step. A change in what these getters return therefore
  // alters the gait as well as what content sees.
  type.Property("State", &BodyMovement::State, &BodyMovement::SetState)
      .Property("IsAnimated", &BodyMovement::IsAnimated, &BodyMovement::SetIsAnimated)
      .Property("FollowTarget", &BodyMovement::FollowTarget, &BodyMovement::SetFollowTarget)
      .Property("IsPlayer", &BodyMovement::IsPlayer)
      .Property("IsWardrobeSpider", &BodyMovement::IsWardrobeSpider)
      .Property("IsSprinting", &BodyMovement::IsSprinting)
      .Property("MoveVector", &BodyMovement::MoveVector)
      .Property("JumpTimer", &BodyMovement::JumpTimer)
      .Property("TargetRigidBody", &BodyMovement::TargetRigidBody)
      .Property("CanFollow", &BodyMovement::CanFollow);

  // Respawn can be called with nothing, with a transform, or with a position and a rotation. A
  // bare member pointer could not say which of these is meant, so each form gets a lambda that
  // fixes its argument list, and all three share one name. A further form would need a lambda of
  // its own. The remaining operations have a single form and are bound directly, which makes their
  // C++ parameters the ones that content has to supply; changing such a signature changes the call
  // for content too.
  type.Operation("Respawn", [](BodyMovement& self) { self.Respawn(); })
      .Operation("Respawn", [](BodyMovement& self, Transform* at) { self.Respawn(at); })
      .Operation("Respawn", [](BodyMovement& self, Vec3 at, Quat rotation) { self.Respawn(at, rotation); })
      .Operation("MobileMove", &BodyMovement::MobileMove)
      .Operation("MobileJump", &BodyMovement::MobileJump)
      .Operation("MobileSprint", &BodyMovement::MobileSprint)
      .Operation("ResetInput", &BodyMovement::ResetInput)
      .Operation("StopPlayerAnimation", &BodyMovement::StopPlayerAnimation)
      .Operation("SetDrunk", &BodyMovement::SetDrunk)
      .Operation("SetRespawnPosition", &BodyMovement::SetRespawnPosition)
      .Operation("SetRespawnPositionToCurrentPosition", &BodyMovement::SetRespawnPositionToCurrentPosition)
      .Operation("SetPlayerInteraction", &BodyMovement::SetPlayerInteraction)
      .Operation("SetPlayerInteractionToLookAt", &BodyMovement::SetPlayerInteractionToLookAt)
      .Operation("OnStartDialogue", &BodyMovement::OnStartDialogue);
}

}  // namespace Scripts::Spider
