#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/sound_instance.h"
#include "engine/base/pose.h"

namespace Engine {

class AudioSystem;

/// The state behind a `SoundInstance`. It runs by the clock whether or not it has a voice to be heard by.
class Playback : public std::enable_shared_from_this<Playback> {
 public:
  Playback(AudioSystem& audio, const SoundEvent& event);

  const SoundEvent& Description() const { return event_; }
  PlaybackState State() const { return state_; }
  void Start();
  void Stop(StopMode mode);
  void SetParameter(std::string_view name, float value);
  float Parameter(std::string_view name) const;
  void Follow(Transform& place);

  /// How strongly it plays, by its fade and its parameters: 0 to 1.
  float Intensity() const;
  bool HasVoice() const { return voice_ != nullptr; }
  /// A loop that has been heard once in full. Music and snapshots always count.
  bool IsRepeating() const { return IsEndless() && elapsed_ >= length_; }

  void Advance(float seconds, bool paused);
  /// Sets its voice from the buses' `mix` and its own state. It takes a voice only if `mayTakeVoice`.
  void Sound(Mixer& mixer, VoiceMix mix, const std::optional<Pose>& listener, bool mayTakeVoice);

 private:
  bool IsEndless() const { return !recipe_ || recipe_->loop > 0; }
  const Recipe* PickVariant() const;
  float Factor(Vec2 SoundParameter::*range) const;
  void Place(const Pose& listener, VoiceMix& mix) const;
  void UpdateLayers() const;

  Ref<AudioSystem> audio_;
  const SoundEvent& event_;
  PlaybackState state_ = PlaybackState::Stopped;
  std::map<std::string, float, std::less<>> parameters_;
  Ref<Transform> place_;
  std::optional<Vec3> position_;

  const Recipe* recipe_ = nullptr;
  float length_ = 0;   ///< Seconds, at the recipe's own pitch.
  float elapsed_ = 0;  ///< Likewise.
  float detune_ = 1;
  float fade_ = 0;
  std::unique_ptr<Voice> voice_;
  std::shared_ptr<ScorePlayer> player_;
};

}  // namespace Engine
