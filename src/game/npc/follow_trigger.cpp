/*
 * Finds an NPC at or below its parent at the start, and raises OnFollow when the player's body
 * enters the trigger while that NPC has no follow target.
 */
#include "game/npc/follow_trigger.h"

#include "engine/scene/type.h"
#include "game/npc/npc.h"
#include "game/spider/spider_interaction.h"

namespace Scripts::Spider {

ENGINE_TYPE(FollowTrigger);

void FollowTrigger::Describe(Type<FollowTrigger>& type) { type.Field("OnFollow", &FollowTrigger::OnFollow); }

void FollowTrigger::OnStart() {
  if (Owner().Parent()) npc_ = Owner().Parent()->GetInChildren<NPCs::NPC>();
}

void FollowTrigger::OnTriggerEnter(Collider& other) {
  if (SpiderInteraction::IsPlayerBody(other) && !npc_->IsFollowing()) OnFollow.Raise();
}

}  // namespace Scripts::Spider
