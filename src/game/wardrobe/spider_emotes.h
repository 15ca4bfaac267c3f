#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_instance.h"
#include "game/core/script.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace Scripts::Spider {
class BodyMovement;
}

namespace Scripts::Emotes {

class EmoteSO;
class EmoteSoundRefs;

/// Plays a character's emotes, and keeps the game's state in step with the player's. The handlers that
/// clips call for their sounds and effects are listed in `spider_emotes_description.cpp`.
class SpiderEmotes : public Component {
 public:
  static void Describe(Type<SpiderEmotes>& type);

  /// False when the emote is refused: an empty name, or one that the animator lacks.
  bool PerformEmote(const std::string& emote, bool playSound, bool stopCurrentEmote);
  /// With sound; a character on its daily round stops for it.
  void PerformEmote(const std::string& emote);
  /// Silently.
  void PerformRandomIdleEmote();
  void StopEmote();
  void SetWalkingState();
  void EmoteFinished() { OnEmoteFinished.Raise(); }

  Ref<Animator> emoteAnimator;  ///< With a state "Idle", and a trigger for each emote.
  std::vector<std::shared_ptr<EmoteSO>> idleEmotes;
  std::shared_ptr<EmoteSoundRefs> emoteSoundRefs;
  Ref<ParticleSystem> heartParticleSystem;
  Ref<ParticleSystem> cookieParticleSystem;
  Ref<ParticleSystem> confettiParticleSystem;
  Ref<ParticleSystem> sleepParticleSystem;
  Ref<ParticleSystem> coffeeParticleSystem;
  Event<> OnEmoteFinished;

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnDisable() override { StopLastingEffects(); }

  Sequence EmoteCoroutine(std::string emote, bool stopCurrentEmote);
  /// Ends what only its own clip would end, for when that is cut off.
  void StopLastingEffects();
  /// Gives an empty instance during a silent emote, and without the sounds.
  SoundInstance PlaySound(std::string EmoteSoundRefs::*cue) const;
  void PlaySleepZzzSound();
  void StopSleepZzzSound() { sleepZzzEventInstance_.Stop(StopMode::FadeOut); }
  void PlayCoffeeDrinkSound();
  void StopCoffeeDrinkSound() { coffeeDrinkEventInstance_.Stop(StopMode::FadeOut); }
  void StopCoffeeParticleSystem();

  Ref<Spider::BodyMovement> bodyMovement_;
  bool playSound_ = false;
  float walked_ = 0;  ///< Units since the emote began.
  SoundInstance sleepZzzEventInstance_;
  SoundInstance coffeeDrinkEventInstance_;
};

}  // namespace Scripts::Emotes
