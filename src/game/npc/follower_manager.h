#pragma once

#include <vector>

#include "game/core/script.h"

namespace Scripts::NPCs {

/// The single file behind the player: the first follows this object, and each other the one before it.
class FollowerManager : public Component {
 public:
  static void Describe(Type<FollowerManager>& type);
  /// Null in a scene without a player.
  static FollowerManager* OfPlayer();

  void AddFollower(SceneObject& go);
  bool Contains(const SceneObject& go) const;
  /// `go` is a follower or its body. The file closes up.
  void RemoveFollower(const SceneObject& go);
  /// Tells each that the player has respawned.
  void ForceRemoveAllFollowers();
  /// What one that joins now must follow.
  Transform& GetNextFollowTarget() const;

 private:
  std::vector<Ref<SceneObject>> followers_;  ///< The objects that carry the `NPC` components.
};

}  // namespace Scripts::NPCs
