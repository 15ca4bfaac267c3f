// Keeping a spider inside the world: water, falls, and the way back.

#include "engine/audio/sound_emitter.h"
#include "engine/physics/rigidbody.h"
#include "game/audio/music_controller.h"
#include "game/camera/camera_controller.h"
#include "game/core/game_controller.h"
#include "game/npc/follower_manager.h"
#include "game/spider/body_movement.h"
#include "game/spider/master_leg_controller.h"
#include "game/spider/spider_customization.h"
#include "game/wardrobe/spider_emotes.h"
#include "game/world/instant_kill_surface.h"
#include "game/world/race_controller.h"

namespace Scripts::Spider {

using Singletons::CameraController;
using Singletons::GameController;
using Singletons::MusicController;

namespace {

constexpr float kFallHeight = -50;

}  // namespace

void BodyMovement::CheckPlayerSafety() {
  if (isUnderwater_) underwaterTimer_ -= Time::Delta();
  if (GetTransform().Position().y <= kFallHeight || (isUnderwater_ && underwaterTimer_ <= 0)) {
    // Refilled at once, so the water timer doesn't ask for another respawn in the next frame.
    underwaterTimer_ = underwaterTime;
    GameController::Instance()->RespawnPlayer(nullptr);
  }

  respawnTimer_ -= Time::Delta();
  if (respawnTimer_ > 0) return;
  // Adding the interval instead of assigning it keeps the overshoot: with an interval of 2, a
  // timer at -0.01 goes on from 1.99.
  respawnTimer_ += respawnInterval;
  // A surface with a rigidbody may move away, and the stored point is a fixed place in the world,
  // so none is taken there.
  if (state_ == MovementState::Walking && !targetRigidBody_ && StandsSomewhereSafe()) {
    SetRespawnPositionToCurrentPosition();
  }
}

bool BodyMovement::StandsSomewhereSafe() const {
  // The hit count comes first because without hits the target frame hangs on the spider, and
  // Surface() would return the spider itself.
  if (hitAmount_ == 0 || !Surface() || isUnderwater_ || GetTransform().Position().y <= minRespawnHeight)
    return false;
  // A respawn point on a kill surface would send the player back to it for ever.
  return !Surface()->Owner().HasTag("Web") && !Surface()->Owner().Get<Environment::InstantKillSurface>();
}

bool BodyMovement::CheckKillSurface() {
  if (!isPlayer || !Surface()) return false;
  const auto* hazard = Surface()->Owner().Get<Environment::InstantKillSurface>();
  if (hazard) GameController::Instance()->RespawnPlayer(hazard->RespawnPosition());
  return hazard != nullptr;
}

void BodyMovement::SetRespawnPosition(Transform* newRespawnTransform) {
  // Null keeps the stored point, which is how Respawn without an argument returns to it.
  if (!newRespawnTransform) return;
  respawnPosition_ = newRespawnTransform->Position();
  respawnRotation_ = newRespawnTransform->Rotation();
}

// Taken from the target frame rather than the body: the frame lies at the mean of the ray hits and
// is aligned with their normals.
void BodyMovement::SetRespawnPositionToCurrentPosition() { SetRespawnPosition(targetTransform); }

// Acts only when the value changes, so repeated calls neither replay the splash nor restart the
// music.
void BodyMovement::SetIsUnderwater(bool value) {
  if (value && !isUnderwater_) {
    waterSplashSound->Play();
    if (isPlayer) {
      MusicController::Instance()->StartUnderwater();
      if (Game::RaceController::Instance) Game::RaceController::Instance->CancelRace();
    } else {
      Respawn();
    }
  } else if (!value && isUnderwater_) {
    if (isPlayer) MusicController::Instance()->StopUnderwater();
    // Short dives don't add up: with 2 seconds allowed, two dives of 1.5 seconds each pass without
    // a respawn.
    underwaterTimer_ = underwaterTime;
  }
  isUnderwater_ = value;
}

// The splash stays behind while the spider is put back.
Sequence BodyMovement::WaterSplashCoroutine() {
  const Ref<Transform> emitter = waterSplashSound->GetTransform();
  const Ref<Transform> parent = emitter->Parent();
  const Pose place = emitter->LocalPose();
  emitter->SetParent(nullptr);
  waterSplashSound->Play();
  if (!parent) co_return;  // An earlier splash still has it, and will bring it home.
  co_await Seconds(2);
  emitter->SetParent(parent);
  emitter->SetLocalPose(place);
}

void BodyMovement::Respawn(Transform* respawnTransform) {
  SetRespawnPosition(respawnTransform);
  Respawn(respawnPosition_, respawnRotation_);
}

void BodyMovement::Respawn(Vec3 position, Quat rotation) {
  followTarget_ = nullptr;
  if (auto* chain = NPCs::FollowerManager::OfPlayer()) {
    // A player loses the whole chain of followers; any other spider only takes itself out of the
    // player's chain.
    isPlayer ? chain->ForceRemoveAllFollowers() : chain->RemoveFollower(Owner());
  }
  if (isPlayer) CameraController::Instance()->ResetFollowCamera();
  if (emotes) emotes->StopEmote();

  state_ = MovementState::Walking;
  rb->SetUseGravity(false);
  // PerformRayCasts sets this only when a ray hits, so the body of the old surface would otherwise
  // be kept after a respawn in mid-air.
  targetRigidBody_ = nullptr;
  targetTransform->SetParent(&GetTransform());
  GetTransform().SetPositionAndRotation(position, rotation);
  GetTransform().SkipSmoothing();
  // Flight eases from this rotation, so an old value would swing the spider back toward its former
  // attitude.
  lastRotation_ = rotation;

  masterLegController->SetState(MasterLegController::LegState::Landing);
  masterLegController->SetLandingTimer(landingTime);
  masterLegController->ResetAllLegs(true);
  movementTimer_ = movementStopTime;
  if (spiderCustomization) spiderCustomization->RandomizeBow();
  rb->SetKinematic(false);
  rb->SetVelocity(Vec3(0));
  rb->SetAngularVelocity(Vec3(0));
  // A jump pressed before the respawn stays latched and would otherwise go off at the new place.
  jumpInput_ = false;

  // The rays are aimed from the current pose, so the spider must already be at its new place.
  CalculateRayCasts();
  PerformRayCasts();
  SetIsUnderwater(false);
  // The target position divides by the number of hits, so it can't be computed without one.
  if (hitAmount_ > 0) {
    CalculateTargetPosition();
    CalculateTargetRotation();
  }
  // Raised last, so listeners find the spider already moved, with its surface probed.
  onRespawn.Raise();
}

}  // namespace Scripts::Spider
