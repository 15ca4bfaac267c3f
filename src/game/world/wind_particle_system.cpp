/*
 * Switches wind particles and a wind sound on and off with the player's speed. OnStart fetches the
 * player's body, the particle system and the sound instance that OnFrame then uses. Between the
 * two thresholds, both effects stay as they are.
 */
#include "game/world/wind_particle_system.h"

#include "engine/audio/audio_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/type.h"
#include "game/core/game_controller.h"
#include "game/spider/body_movement.h"

namespace Scripts::Effects {

ENGINE_TYPE(WindParticleSystem);

void WindParticleSystem::Describe(Type<WindParticleSystem>& type) {
  type.Field("windDeactivateThreshold", &WindParticleSystem::windDeactivateThreshold)
      .Field("windActivateThreshold", &WindParticleSystem::windActivateThreshold)
      .Field("windSoundRef", &WindParticleSystem::windSoundRef)
      .Field("maxWindVelocity", &WindParticleSystem::maxWindVelocity)
      .Field("windSoundVolume", &WindParticleSystem::windSoundVolume);
}

void WindParticleSystem::OnStart() {
  playerRigidBody_ = Singletons::GameController::Instance()->Player()->Rb();
  system_ = Owner().Get<ParticleSystem>();
  windSound_ = AudioSystem::Get().CreateInstance(windSoundRef);
  windSound_.SetParameter("volume", windSoundVolume);
}

void WindParticleSystem::OnFrame() {
  const float speed = glm::length(playerRigidBody_->Velocity());
  // With a deactivation threshold of 10 and a maximum of 30, a speed of 20 gives 0.5.
  windSound_.SetParameter("speed", InverseLerp(windDeactivateThreshold, maxWindVelocity, speed));
  if (speed > windActivateThreshold) {
    // This branch runs on every fast frame, so the state check keeps a playing sound from starting
    // over. The check below likewise requests the fade-out only while the sound plays.
    if (windSound_.State() == PlaybackState::Stopped) windSound_.Start();
    system_->emitting = true;
  } else if (speed < windDeactivateThreshold) {
    if (windSound_.State() == PlaybackState::Playing) windSound_.Stop(StopMode::FadeOut);
    system_->emitting = false;
  }
}

}  // namespace Scripts::Effects
