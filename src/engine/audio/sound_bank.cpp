/*
 * Declares by name the fields of banks, events, parameters and bus effects to the type system, and
 * checks a bank's scores in its load hook. OnLoaded walks the events and hands those with a score
 * to Check, which throws an Error that begins with the event's path. The first failure ends the
 * walk, so later events then go unchecked.
 */
#include "engine/audio/sound_bank.h"

#include "engine/base/error.h"
#include "engine/scene/type.h"

namespace Engine {
namespace {

void Check(const std::string& path, const Score& score) {
  if (score.layers.size() > Score::kMaxLayers) {
    throw Error("{} has more than {} layers", path, Score::kMaxLayers);
  }
  // The range is tested in negated form so that a NaN tempo, for which both comparisons are false,
  // is refused too. The bounds 10 and 1000 themselves pass.
  if (!(score.tempo >= 10 && score.tempo <= 1000) || score.beatsPerBar < 1) {
    throw Error("{} has no playable tempo", path);
  }
  for (size_t i = 0; i < score.layers.size(); ++i) {
    try {
      // The result is dropped: the phrase is parsed here only for the Error that bad notes may
      // raise.
      ParsePhrase(score.layers[i].notes, score.beatsPerBar);
    } catch (const Error& failure) {
      // Adds where the failure lies, counting layers from 1: a failure in layers[0] is reported as
      // layer 1.
      throw Error("{}, layer {}, {}", path, i + 1, failure.what());
    }
  }
}

}  // namespace

ENGINE_TYPE(SoundBank);

void SoundBank::Describe(Type<SoundBank>& type) {
  type.Field("buses", &SoundBank::buses).Field("events", &SoundBank::events).ListField("events");
}

void SoundBank::OnLoaded() {
  for (const SoundEvent& event : events) {
    if (event.score) Check(event.path, *event.score);
  }
}

void SoundEvent::Describe(Type<SoundEvent>& type) {
  type.Field("path", &SoundEvent::path)
      .Field("bus", &SoundEvent::bus)
      .Field("vca", &SoundEvent::vca)
      .Field("variants", &SoundEvent::variants)
      .Field("score", &SoundEvent::score)
      .Field("effects", &SoundEvent::effects)
      .Field("parameters", &SoundEvent::parameters)
      .Field("volume", &SoundEvent::volume)
      .Field("pitchSpread", &SoundEvent::pitchSpread)
      .Field("fadeIn", &SoundEvent::fadeIn)
      .Field("fadeOut", &SoundEvent::fadeOut)
      .Field("maxVoices", &SoundEvent::maxVoices)
      .Field("positioned", &SoundEvent::positioned)
      .Field("near", &SoundEvent::near)
      .Field("far", &SoundEvent::far);
}

void SoundParameter::Describe(Type<SoundParameter>& type) {
  type.Field("name", &SoundParameter::name)
      .Field("initial", &SoundParameter::initial)
      .Field("volume", &SoundParameter::volume)
      .Field("pitch", &SoundParameter::pitch)
      .Field("picksVariant", &SoundParameter::picksVariant);
}

void BusEffect::Describe(Type<BusEffect>& type) {
  type.Field("bus", &BusEffect::bus)
      .Field("volume", &BusEffect::volume)
      .Field("brightness", &BusEffect::brightness)
      .Field("reverb", &BusEffect::reverb);
}

}  // namespace Engine
