#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/recipe.h"
#include "engine/audio/score.h"
#include "engine/base/math.h"
#include "engine/scene/asset.h"

namespace Engine {

/// What a named value does to an event's sound.
struct SoundParameter {
  static void Describe(Type<SoundParameter>& type);

  std::string name;
  float initial = 0;
  Vec2 volume{1, 1};          ///< Factors at the values 0 and 1.
  Vec2 pitch{1, 1};           ///< Factors at the values 0 and 1.
  bool picksVariant = false;  ///< The value is the index of the variant to play.
};

/// What an event does, while it plays, to a bus and all those inside it.
struct BusEffect {
  static void Describe(Type<BusEffect>& type);

  std::string bus;
  float volume = 1;
  float brightness = 1;  ///< Gain of the high frequencies.
  float reverb = 0;      ///< 0 to 1.
};

/// Something to play by its path: an effect, a piece of music, or, with only `effects`, a snapshot.
struct SoundEvent {
  static void Describe(Type<SoundEvent>& type);

  std::string path;
  std::string bus = "bus:/";
  std::string vca;  ///< A second volume control, across the buses.

  std::vector<Recipe> variants;  ///< One is played, at random unless a parameter picks it.
  std::optional<Score> score;
  std::vector<BusEffect> effects;
  std::vector<SoundParameter> parameters;

  float volume = 1;
  float pitchSpread = 0;  ///< Semitones by which each start may be higher or lower.
  float fadeIn = 0;       ///< Seconds.
  float fadeOut = 0.1f;   ///< Seconds.
  int maxVoices = 8;      ///< Further instances run unheard.

  bool positioned = true;  ///< Whether an emitter's place counts.
  float near = 15;         ///< Distance up to which it is at full volume.
  float far = 90;          ///< Distance from which it is silent.
};

/// Some of the game's buses and events.
class SoundBank : public Asset {
 public:
  static void Describe(Type<SoundBank>& type);
  void OnLoaded() override;

  std::vector<std::string> buses;  ///< Paths of buses and VCAs; "bus:/a/b" lies inside "bus:/a".
  std::vector<SoundEvent> events;
};

}  // namespace Engine
