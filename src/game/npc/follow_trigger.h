#pragma once

#include "game/core/script.h"

namespace Scripts::NPCs {
class NPC;
}

namespace Scripts::Spider {

/// Tells the scene when the player walks up to a character that isn't following yet.
class FollowTrigger : public Component {
 public:
  static void Describe(Type<FollowTrigger>& type);

  Event<> OnFollow;

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  Ref<NPCs::NPC> npc_;
};

}  // namespace Scripts::Spider
