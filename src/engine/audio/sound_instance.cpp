/*
 * Passes each call on to the shared playback, if there is one.
 */
#include "engine/audio/sound_instance.h"

#include "engine/audio/playback.h"

namespace Engine {

void SoundInstance::Start() const {
  if (playback_) playback_->Start();
}

void SoundInstance::Stop(StopMode mode) const {
  if (playback_) playback_->Stop(mode);
}

// An empty handle reads as Stopped, so an emitter that has never played can ask for its state
// without a check.
PlaybackState SoundInstance::State() const { return playback_ ? playback_->State() : PlaybackState::Stopped; }

void SoundInstance::SetParameter(std::string_view name, float value) const {
  if (playback_) playback_->SetParameter(name, value);
}

float SoundInstance::Parameter(std::string_view name) const {
  return playback_ ? playback_->Parameter(name) : 0;
}

void SoundInstance::Follow(Transform& place) const {
  if (playback_) playback_->Follow(place);
}

}  // namespace Engine
