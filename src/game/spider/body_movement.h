#pragma once

#include <optional>
#include <vector>

#include "engine/input/input_action.h"
#include "game/core/script.h"
#include "game/spider/ray_configuration.h"

namespace Engine {
class Rigidbody;
class SoundEmitter;
struct RayHit;
}  // namespace Engine

namespace Scripts::Emotes {
class SpiderEmotes;
}

namespace Scripts::Spider {

class MasterLegController;
class SpiderCustomization;

/// Moves every spider. A spider has no fixed down: in each step it feels for the surface around it, puts a
/// target frame there, and steers toward that frame. Both become children of what they stand on, and ride
/// along with it. The work is split by subject over the `body_movement_*.cpp` files.
class BodyMovement : public Component {
 public:
  enum class MovementState {
    Walking,
    Jumping,    ///< In the air, for whatever reason.
    ResetLegs,  ///< The body waits while the legs re-plant.
    Emote,      ///< As walking, but the legs take no steps.
  };
  /// How a spider that isn't the player treats the player.
  enum class PlayerInteraction { None, Follow, LookAt };

  static void Describe(Type<BodyMovement>& type);

  MovementState State() const { return state_; }
  void SetState(MovementState state) { state_ = state; }
  bool IsPlayer() const { return isPlayer; }
  bool IsWardrobeSpider() const { return isWardrobeSpider; }
  bool IsSprinting() const { return isSprinting_; }
  /// Steered by the game controller's `moveInputAnimation`.
  bool IsAnimated() const { return isAnimated_; }
  void SetIsAnimated(bool isAnimated) { isAnimated_ = isAnimated; }
  /// x turns, y walks forward.
  Vec2 MoveVector() const { return moveVector_; }
  float MovementBoostFactor() const { return movementBoostFactor; }
  float LandingTime() const { return landingTime; }
  float JumpTimer() const { return jumpTimer_; }
  LayerMask WhatIsGround() const { return whatIsGround_; }
  Ref<Rigidbody> Rb() const { return rb; }
  Ref<Transform> Root() const { return root; }
  Ref<Transform> Ball() const { return ball; }
  Ref<Transform> TargetTransform() const { return targetTransform; }
  /// The body of the surface; empty on scenery.
  Ref<Rigidbody> TargetRigidBody() const { return targetRigidBody_; }
  Ref<MasterLegController> LegController() const { return masterLegController; }
  Ref<Scripts::Emotes::SpiderEmotes> Emotes() const { return emotes; }
  Ref<SpiderCustomization> Customization() const { return spiderCustomization; }

  // Input from the touch controls.
  void MobileMove(Vec2 value);
  void MobileJump(bool value);
  void MobileSprint(bool value);
  void ResetInput();

  void StopPlayerAnimation();
  void SetDrunk(bool value) { isDrunk = value; }
  /// Re-plants the legs, then puts the body in the given state. A spider in flight lands first.
  Sequence ResetLegs(MovementState movementStateAfter);
  void PerformLanding();

  /// At this transform, which becomes the respawn point, or at the stored point.
  void Respawn(Transform* respawnTransform = nullptr);
  void Respawn(Vec3 position, Quat rotation);
  void SetRespawnPosition(Transform* newRespawnTransform);
  void SetRespawnPositionToCurrentPosition();
  void SetIsUnderwater(bool value);

  PlayerInteraction GetPlayerInteraction() const { return playerInteraction; }
  void SetPlayerInteraction(PlayerInteraction newPlayerInteraction) {
    playerInteraction = newPlayerInteraction;
  }
  void SetPlayerInteractionToLookAt() { playerInteraction = PlayerInteraction::LookAt; }
  bool CanFollow() const { return playerInteraction == PlayerInteraction::Follow; }
  Ref<Transform> FollowTarget() const { return followTarget_; }
  void SetFollowTarget(Transform* target) { followTarget_ = target; }
  /// Turns on the spot toward a dialogue partner.
  void OnStartDialogue(Vec3 lookAtPosition);

  LayerMask whatIsGroundDefault;
  LayerMask whatIsGroundWaterWalking;
  std::vector<RayConfigurationFan> rayConfigurationFans;
  bool isPlayer = false;
  bool isWardrobeSpider = false;

  PlayerInteraction playerInteraction = PlayerInteraction::None;
  float minFollowDistance = 0;
  float waitForMeActivateDistance = 0;
  float waitForMeDeactivateDistance = 0;
  float lookAtDistance = 0;

  Ref<Transform> root;  ///< The visible body.
  Ref<Rigidbody> rb;
  Ref<MasterLegController> masterLegController;
  Ref<Scripts::Emotes::SpiderEmotes> emotes;
  Ref<SpiderCustomization> spiderCustomization;
  Ref<Transform> moveTarget;  ///< Optional: shows where the stick points.
  Ref<Transform> targetTransform;
  Ref<Transform> ballScaler;
  Ref<Transform> ball;  ///< Stands in for the body in arachnophobia mode.

  // A smoothness of n covers 1 / (n + 1) of the way in each step.
  float movementSpeed = 0;  ///< Units/s.
  float movementBoostFactor = 0;
  float movementStopTime = 0;  ///< Seconds after the input stops until the target frame stays put.
  float verticalSpeed = 0;     ///< Gain of the pull toward the target frame.
  float rootVerticalOffsetDefault = 0;
  float rootVerticalOffsetWeb = 0;
  float verticalSmoothness = 0;
  float moveTargetDistance = 1;
  float rotationSpeed = 0;  ///< Degrees/s.
  float rotationSmoothness = 0;
  float angelDiffThreshold = 0;  ///< Degrees of lag behind the target frame above which the body hurries.
  float angleDiffFactor = 0;
  float lookAtFactor = 2;
  float lookAtTolerance = 1;  ///< Units that a point may lie to the side and count as faced.

  float forceMagnitude = 0;                      ///< Of a jump; it acts for one step.
  float jumpAngle = 0;                           ///< Degrees; a negative one reverses the jump.
  float aerialControlSpeedForwardBackwards = 0;  ///< Units/s².
  float aerialControlSpeedLeftRight = 0;
  float aerialAccelerationThreshold = 0;  ///< Units/s beyond which air control only brakes.
  float jumpDelay = 0;                    ///< Seconds before a jump can land.
  float landingTime = 0;
  float aimJumpUpwardsFactor = 0;  ///< 0 jumps along the world's up, 1 along the body's.
  float jumpCheckOffset = 0;
  float jumpCheckRadius = 0;
  float jumpCheckDistance = 0;
  float landingTriggerOffset = 0.5f;
  float landingTriggerRadius = 1;
  float landingTriggerOffsetArachnophobia = 0.5f;
  float landingTriggerRadiusArachnophobia = 1.25f;
  float jumpingRotationSmoothness = 0;
  float landingRotationSmoothness = 0;
  float pitchAngle = 0;  ///< Degrees that the nose is held above the flight path.
  float jumpStuckTime = 0;

  float respawnInterval = 0;  ///< Seconds between updates of the respawn point.
  float minRespawnHeight = 0;
  float underwaterTime = 2;

  bool isDrunk = false;
  float drunkAmplitude = 0;
  float drunkPeriod = 0;
  float drunkAngle = 0;

  // What the spider does to a loose surface.
  float gravityMultiplier = 1;
  float landingForceMultiplier = 1;
  float opposingJumpingForceMultiplier = 1;

  InputActionReference moveInputAction;
  InputActionReference jumpInputAction;
  InputActionReference sprintInputAction;
  Ref<SoundEmitter> jumpSound;
  Ref<SoundEmitter> jumpNotPossibleSound;
  Ref<SoundEmitter> waterSplashSound;
  Ref<SoundEmitter> landingSound;
  Ref<SoundEmitter> waitForMeSound;
  Event<> onRespawn;

 private:
  // body_movement.cpp
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnSettingsUpdated();

  // body_movement_input.cpp
  void OnMove(const InputContext& context);
  void OnJump(const InputContext& context);
  void OnSprint(const InputContext& context);
  bool TakesInput() const;
  /// Keys that turn and advance the spider itself, whatever the camera sees.
  static bool UsesTankControls();
  void CalculateMoveVector();

  // body_movement_probe.cpp
  void CalculateRayCasts();
  /// True when any ray found a web.
  bool PerformRayCasts();
  void StandOn(Transform& surface);
  void CalculateTargetPosition();
  void CalculateTargetRotation();
  Transform* Surface() const { return targetTransform->Parent(); }

  // body_movement_walk.cpp
  void PerformWalking();
  void UpdateGait();
  void FollowSurface(bool onWeb, float speed);
  void MoveToTargetTransform(float speed);
  void UpdateDrunkenness();
  void RollBall(Vec3 velocity, Quat axes);

  // body_movement_jump.cpp
  void InitializeJump();
  void StartFalling();
  void PerformJumping();
  /// The level right of the flight path; the spider's own, level, where the flight is near vertical; none
  /// where it is too slow to point anywhere.
  Vec3 FlightRight(Vec3 velocity) const;
  void CheckIfStuck();
  void SteerInAir(Vec3 pathRight);
  void TurnInAir(Vec3 pathRight, const std::optional<RayHit>& ahead);
  bool TouchesGround() const;
  void PunchBall(Vec3 punch);

  // body_movement_respawn.cpp
  void CheckPlayerSafety();
  bool StandsSomewhereSafe() const;
  /// True when the player stands on one, and is being sent back.
  bool CheckKillSurface();
  Sequence WaterSplashCoroutine();

  // body_movement_npc.cpp
  void NpcWalk();
  void WatchPlayer();
  void Follow();
  Vec3 WayToward(Vec3 localOffset);
  Vec2 TurnToward(Vec3 localOffset) const;
  Sequence LookAtCoroutine(Vec3 lookAtPosition);

  MovementState state_ = MovementState::Walking;
  LayerMask whatIsGround_;
  Quat lastRotation_ = kNoRotation;
  Vec3 defaultScale_{1};

  Vec3 rayHitPointSum_{0};
  Vec3 rayHitNormalSum_{0};
  int hitAmount_ = 0;
  float angleDifference_ = 0;  ///< The turn that steering asked of the target frame.
  Ref<Transform> oldTargetTransformParent_;
  Ref<Rigidbody> targetRigidBody_;

  Vec2 moveInput_{0};
  Vec2 oldMoveInput_{0};
  Vec2 moveVector_{0};
  float movementTimer_ = 0;
  bool jumpInput_ = false;
  bool sprintInput_ = false;
  bool isSprinting_ = false;
  bool isAnimated_ = false;
  bool isMovingForward_ = false;

  float jumpTimer_ = 0;
  float jumpStuckTimer_ = 0;
  std::optional<Vec3> jumpStartPosition_;  ///< None before the first jump.
  Quat jumpStartRotation_ = kNoRotation;
  std::optional<Vec3> jumpStuckPosition_;

  Vec3 respawnPosition_{0};
  Quat respawnRotation_ = kNoRotation;
  float respawnTimer_ = 0;
  float underwaterTimer_ = 0;
  bool isUnderwater_ = false;

  Ref<Transform> followTarget_;
  bool canSayWaitForMe_ = false;
  bool leavingWall_ = false;
  bool lookAtCoroutineActive_ = false;

  float drunkTimer_ = 0;
  Vec2 drunkOffset_{0};
  float drunkRotation_ = 0;
};

}  // namespace Scripts::Spider
