/*
 * Ties a character's trigger volume to its body's follow target and to the file behind the player.
 * The player's entering makes it join if the body can follow, and the player's leaving makes it
 * part unless followInfinitely is set. The target lives in the body and the order in the
 * FollowerManager, so joining and parting must change both.
 */
#include "game/npc/npc.h"

#include "engine/scene/type.h"
#include "game/npc/follower_manager.h"
#include "game/spider/body_movement.h"
#include "game/spider/spider_interaction.h"

namespace Scripts::NPCs {

using PlayerInteraction = Spider::BodyMovement::PlayerInteraction;

ENGINE_TYPE(NPC);

void NPC::Describe(Type<NPC>& type) {
  type.Field("followInfinitely", &NPC::followInfinitely)
      .Field("onPlayerRespawn", &NPC::onPlayerRespawn)
      .Property("IsFollowing", &NPC::IsFollowing)
      .Operation("SetFollowTarget", &NPC::SetFollowTarget)
      .Operation("StartLookingAtPlayer", &NPC::StartLookingAtPlayer)
      .Operation("ContinueDailyRoutine", &NPC::ContinueDailyRoutine)
      .Operation("StartFollowing", &NPC::StartFollowing)
      .Operation("StopFollowing", &NPC::StopFollowing);
}

void NPC::OnCreate() {
  bodyMovement_ = Owner().GetInParents<Spider::BodyMovement>();
  followerManager_ = FollowerManager::OfPlayer();
}

// Otherwise whoever walks behind it would stand still for good.
void NPC::OnDestroy() {
  if (followerManager_) followerManager_->RemoveFollower(Owner());
}

// Any target counts, so a character that walks after a waypoint is following too, without being in
// the player's file.
bool NPC::IsFollowing() const { return bodyMovement_->FollowTarget() != nullptr; }

bool NPC::IgnoreCollision(const Collider& other) const {
  return !Spider::SpiderInteraction::IsPlayerBody(other);
}

void NPC::SetFollowTarget(Transform* target) { bodyMovement_->SetFollowTarget(target); }

void NPC::OnTriggerEnter(Collider& other) {
  if (!IgnoreCollision(other) && bodyMovement_->CanFollow()) StartFollowing();
}

void NPC::OnTriggerExit(Collider& other) {
  if (!IgnoreCollision(other)) OnPlayerLeft();
}

void NPC::OnPlayerLeft() {
  if (!followInfinitely && bodyMovement_->CanFollow()) StopFollowing();
}

void NPC::StartLookingAtPlayer() { bodyMovement_->SetPlayerInteraction(PlayerInteraction::LookAt); }

void NPC::StartFollowing() {
  // Asks the list and not IsFollowing, because a waypoint is a target as well. Joining twice could
  // make the last one in the file its own target.
  if (followerManager_->Contains(Owner())) return;
  bodyMovement_->SetPlayerInteraction(PlayerInteraction::Follow);
  SetFollowTarget(&followerManager_->GetNextFollowTarget());
  followerManager_->AddFollower(Owner());
}

void NPC::StopFollowing() {
  followerManager_->RemoveFollower(Owner());
  SetFollowTarget(nullptr);
}

void NPC::OnPlayerRespawned() {
  // ForceRemoveAllFollowers has emptied its list before it calls this, so only the target is left
  // to clear. That comes before the routine, because WalkingNPC tells by the missing target that
  // it must walk back to its path.
  SetFollowTarget(nullptr);
  ContinueDailyRoutine();
  onPlayerRespawn.Raise();
}

}  // namespace Scripts::NPCs
