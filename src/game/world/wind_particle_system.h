#pragma once

#include "engine/audio/sound_instance.h"
#include "game/core/script.h"

namespace Engine {
class ParticleSystem;
class Rigidbody;
}  // namespace Engine

namespace Scripts::Effects {

/// The streaks and the rush of air while the player is fast. It sits on a particle system.
class WindParticleSystem : public Component {
 public:
  static void Describe(Type<WindParticleSystem>& type);

  float windDeactivateThreshold = 0;  ///< Units/s, like the next.
  float windActivateThreshold = 0;
  std::string windSoundRef;
  float maxWindVelocity = 0;  ///< The speed at which the sound is strongest.
  float windSoundVolume = 1;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override { windSound_.Stop(); }

  Ref<Rigidbody> playerRigidBody_;
  Ref<ParticleSystem> system_;
  SoundInstance windSound_;
};

}  // namespace Scripts::Effects
