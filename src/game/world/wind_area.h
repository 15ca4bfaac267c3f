#pragma once

#include "game/core/script.h"

namespace Engine {
class ParticleSystem;
class Rigidbody;
}  // namespace Engine

namespace Scripts {

/// A trigger volume that blows the bodies in it along its up direction.
class WindArea : public Component {
 public:
  static void Describe(Type<WindArea>& type);

  float forceMagnitude = 0;    ///< Times the length of a step, it gives the force.
  float maxVelocity = 0;       ///< Units/s: what rises this fast is pushed no further.
  float playerMultiplier = 1;  ///< On the force, for the player.
  Ref<ParticleSystem> windParticleSystem;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnDisable() override { rigidbodies_.clear(); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Sequence SetParticleSystemPositionCoroutine();

  std::vector<Ref<Rigidbody>> rigidbodies_;
};

}  // namespace Scripts
