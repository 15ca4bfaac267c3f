#pragma once

#include "game/core/script.h"

namespace Scripts::Spider {
class BodyMovement;
}

namespace Scripts::NPCs {

class FollowerManager;

/// Decides whom a character watches or follows; its body does the walking. It sits on a trigger volume,
/// at or below the body.
class NPC : public Component {
 public:
  static void Describe(Type<NPC>& type);

  bool IsFollowing() const;
  /// True for everything but the player's body.
  bool IgnoreCollision(const Collider& other) const;
  void SetFollowTarget(Transform* target);
  void OnPlayerRespawned();

  virtual void StartLookingAtPlayer();
  virtual void ContinueDailyRoutine() {}
  virtual void StartFollowing();
  virtual void StopFollowing();

  bool followInfinitely = false;  ///< The player's leaving the volume doesn't end the following.
  Event<> onPlayerRespawn;        ///< Only while it follows.

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnPlayerLeft();

  Ref<Spider::BodyMovement> bodyMovement_;

 private:
  Ref<FollowerManager> followerManager_;
};

}  // namespace Scripts::NPCs
