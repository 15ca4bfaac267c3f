/*
 * Plays an event by making a new instance for each start, and keeps a handle to the latest one
 * only. Parameter values live in the emitter's own map, from which each new instance is filled.
 * Whether the event loops is looked up in the audio system at each call, and decides whether a
 * start is skipped, a new value reaches the current instance, and disabling stops the sound.
 */
#include "engine/audio/sound_emitter.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/sound_bank.h"
#include "engine/scene/type.h"

namespace Engine {

ENGINE_TYPE(SoundEmitter);

void SoundEmitter::Describe(Type<SoundEmitter>& type) {
  type.Field("event", &SoundEmitter::event)
      .Field("parameters", &SoundEmitter::parameters)
      .Field("playOnEnable", &SoundEmitter::playOnEnable)
      .Property("IsPlaying", &SoundEmitter::IsPlaying)
      .Property("FirstParameter", &SoundEmitter::FirstParameter, &SoundEmitter::SetFirstParameter)
      .Operation("Play", &SoundEmitter::Play)
      .Operation("Stop", &SoundEmitter::Stop)
      .Operation("SetParameter", &SoundEmitter::SetParameter);
}

void SoundEmitter::PlayFrom(Transform& place) {
  // A loop that is fading out doesn't count as playing, so it gets a new instance instead of being
  // left to die away.
  if (IsPlaying() && Loops()) return;
  instance_ = AudioSystem::Get().CreateInstance(event);
  // Values and place are given before Start, so that the instance begins with them.
  for (const auto& [name, value] : parameters) instance_.SetParameter(name, value);
  instance_.Follow(place);
  instance_.Start();
}

void SoundEmitter::Stop() { instance_.Stop(StopMode::FadeOut); }

bool SoundEmitter::IsPlaying() const {
  return instance_.State() == PlaybackState::Starting || instance_.State() == PlaybackState::Playing;
}

void SoundEmitter::SetParameter(const std::string& name, float value) {
  parameters[name] = value;
  // An impact that is still ringing keeps the strength it was struck with.
  if (Loops()) instance_.SetParameter(name, value);
}

void SoundEmitter::SetFirstParameter(float value) {
  if (const std::string* name = FirstParameterName()) SetParameter(*name, value);
}

float SoundEmitter::FirstParameter() const {
  const std::string* name = FirstParameterName();
  // This is the value set on the emitter, not the event's initial one: without an entry in the map
  // it is 0.
  return name && parameters.contains(*name) ? parameters.at(*name) : 0;
}

void SoundEmitter::OnEnable() {
  if (playOnEnable) Play();
}

void SoundEmitter::OnDisable() {
  if (IsPlaying() && Loops()) Stop();
}

bool SoundEmitter::Loops() const {
  const SoundEvent* found = AudioSystem::Get().FindEvent(event);
  // An event without variants, such as one with only a score or effects, counts as a loop;
  // otherwise the first variant speaks for all. An unknown event counts as a one-shot.
  return found && (found->variants.empty() || found->variants.front().loop > 0);
}

const std::string* SoundEmitter::FirstParameterName() const {
  const SoundEvent* found = AudioSystem::Get().FindEvent(event);
  // The pointer leads into the event that the audio system found, so use it at once and don't keep
  // it.
  return found && !found->parameters.empty() ? &found->parameters.front().name : nullptr;
}

}  // namespace Engine
