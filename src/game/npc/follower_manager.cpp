/*
 * Keeps the followers in order and derives from that order whom each one walks after. Joining is
 * done by the caller in two steps, first asking for the next target and then adding itself, while
 * a removal links the remaining ones anew here.
 */
#include "game/npc/follower_manager.h"

#include <algorithm>

#include "engine/scene/type.h"
#include "game/core/game_controller.h"
#include "game/npc/npc.h"
#include "game/spider/body_movement.h"

namespace Scripts::NPCs {

using Singletons::GameController;
using Spider::BodyMovement;

ENGINE_TYPE(FollowerManager);

void FollowerManager::Describe(Type<FollowerManager>& type) {
  type.Property("followers", &FollowerManager::followers_)
      .Operation("ForceRemoveAllFollowers", &FollowerManager::ForceRemoveAllFollowers);
}

FollowerManager* FollowerManager::OfPlayer() {
  const GameController* game = GameController::Instance();
  return game && game->Player() ? game->Player()->Owner().Get<FollowerManager>() : nullptr;
}

void FollowerManager::AddFollower(SceneObject& go) {
  if (!Contains(go)) followers_.emplace_back(go);
}

bool FollowerManager::Contains(const SceneObject& go) const {
  return std::ranges::any_of(followers_, [&](const SceneObject* follower) { return follower == &go; });
}

// Has to be asked before AddFollower. Afterwards the last entry is the newcomer, which would get
// itself as its target.
Transform& FollowerManager::GetNextFollowTarget() const {
  return followers_.empty() ? GetTransform() : followers_.back()->GetTransform();
}

void FollowerManager::RemoveFollower(const SceneObject& go) {
  // Entries whose object is gone or has no body above it leave as well, so the loop below can use
  // the body of each one that remains.
  const auto leaves = [&](const SceneObject* follower) {
    const auto* body = follower ? follower->GetInParents<BodyMovement>() : nullptr;
    return !body || follower == &go || &body->Owner() == &go;
  };
  if (std::erase_if(followers_, leaves) == 0) return;
  // If B leaves the file A, B, C, then A gets this object again and C gets A. The target of B is
  // not touched, so its caller has to clear it.
  Transform* ahead = &GetTransform();
  for (SceneObject* follower : followers_) {
    follower->GetInParents<BodyMovement>()->SetFollowTarget(ahead);
    ahead = &follower->GetTransform();
  }
}

void FollowerManager::ForceRemoveAllFollowers() {
  // Emptied first, because a listener may send its follower home, which would edit the list.
  for (const Ref<SceneObject>& follower : std::exchange(followers_, {})) {
    if (NPC* npc = follower ? follower->Get<NPC>() : nullptr) npc->OnPlayerRespawned();
  }
}

}  // namespace Scripts::NPCs
