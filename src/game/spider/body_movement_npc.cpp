// Steering that needs no player: watching, following, and turning toward a speaker.

#include "engine/animation/tweens.h"
#include "engine/audio/sound_emitter.h"
#include "game/core/game_controller.h"
#include "game/spider/body_movement.h"
#include "game/spider/master_leg_controller.h"

namespace Scripts::Spider {

using Singletons::GameController;

namespace {

Vec3 LocalOffset(const Transform& from, Vec3 point) { return from.DirectionToLocal(point - from.Position()); }

}  // namespace

void BodyMovement::NpcWalk() {
  moveVector_ = Vec2(0);
  if (playerInteraction == PlayerInteraction::LookAt) WatchPlayer();
  if (playerInteraction == PlayerInteraction::Follow && followTarget_) Follow();
}

void BodyMovement::WatchPlayer() {
  ball->SetLocalRotation(kNoRotation);
  const BodyMovement* player = GameController::Instance()->Player();
  if (!player) return;
  const Vec3 offset = LocalOffset(GetTransform(), player->GetTransform().Position());
  const bool faced = offset.z > 0 && std::abs(offset.x) < lookAtTolerance;
  if (glm::length(offset) < lookAtDistance && !faced) moveVector_ = TurnToward(offset);
}

void BodyMovement::Follow() {
  const Vec3 offset = LocalOffset(GetTransform(), followTarget_->Position());
  const float distance = glm::length(offset);
  const Vec3 way = WayToward(offset);
  if (distance > minFollowDistance) moveVector_ = Normalized(Vec2(way.x, way.z));

  if (distance > waitForMeActivateDistance && canSayWaitForMe_) {
    canSayWaitForMe_ = false;
    waitForMeSound->Play();
  } else if (distance < waitForMeDeactivateDistance) {
    canSayWaitForMe_ = true;
  }
}

// Heading straight for a target that lies off a wall ends at the wall's nearest point. From there a follower
// makes for level ground: down if the target is in front of the wall, over the top if it is behind.
Vec3 BodyMovement::WayToward(Vec3 localOffset) {
  constexpr float kLevel = 0.7f;
  const Vec3 sky = GetTransform().DirectionToLocal(kUp);
  if (sky.y > kLevel || glm::length(localOffset) <= 2 * minFollowDistance) {
    leavingWall_ = false;
  } else if (glm::length(Vec2(localOffset.x, localOffset.z)) < minFollowDistance) {
    leavingWall_ = true;
  }
  if (!leavingWall_) return localOffset;
  if (sky.y < -kLevel) return kForward;  // Any way leads off a ceiling.
  return localOffset.y > 0 ? -sky : sky;
}

Vec2 BodyMovement::TurnToward(Vec3 localOffset) const {
  // A point straight behind is to neither side, so the turn has to pick one.
  const bool straightBehind = std::abs(localOffset.x) < -0.05f * localOffset.z;
  const float turn = straightBehind ? std::copysign(1.0f, localOffset.x) : localOffset.x * lookAtFactor;
  return {std::clamp(turn, -1.0f, 1.0f), 0};
}

void BodyMovement::OnStartDialogue(Vec3 lookAtPosition) { StartSequence(LookAtCoroutine(lookAtPosition)); }

Sequence BodyMovement::LookAtCoroutine(Vec3 lookAtPosition) {
  lookAtCoroutineActive_ = true;
  Tweens::LocalRotate(*ball, Vec3(0), 1);
  for (bool faced = false; !faced;) {
    const Vec3 toPoint = lookAtPosition - GetTransform().Position();
    const Vec3 offset = GetTransform().DirectionToLocal(toPoint);
    moveVector_ = TurnToward(offset);
    co_await NextFrame();
    faced = glm::dot(toPoint, GetTransform().Forward()) >= 0 && std::abs(offset.x) <= lookAtTolerance;
  }
  moveVector_ = Vec2(0);
  lookAtCoroutineActive_ = false;
  masterLegController->ResetAllLegs(false);
}

}  // namespace Scripts::Spider
