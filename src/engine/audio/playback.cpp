/*
 * Runs one sounding of an event from start to stop, whether or not a voice carries it. `Start`
 * picks the recipe and a random detune, `Advance` moves the fade and the elapsed time, and `Sound`
 * turns both into a mix for the voice, which it takes or drops as range and permission allow. The
 * first `Advance` after `Start` adds no time, so a one-shot still has `elapsed_ == 0` afterwards
 * and may take its voice in `Sound`.
 */
#include "engine/audio/playback.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/score_player.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

float FadeStep(float seconds, float duration) { return duration > 0 ? seconds / duration : 1; }

/// The item that a parameter's value counts to, or the nearest one.
template <class T>
const T& ItemAt(const std::vector<T>& items, float value) {
  // Needs at least one item, which both callers check. With three items, 1.4 gives index 1, 7
  // gives 2 and -3 gives 0.
  return items[static_cast<size_t>(
      std::clamp(std::round(value), 0.0f, static_cast<float>(items.size() - 1)))];
}

}  // namespace

Playback::Playback(AudioSystem& audio, const SoundEvent& event) : audio_(audio), event_(event) {}

void Playback::Start() {
  // A snapshot has no beginning to go back to, so it swells again from where it is.
  const float fade = event_.variants.empty() && !event_.score ? fade_ : 0;
  Stop(StopMode::Immediate);
  state_ = PlaybackState::Starting;
  fade_ = event_.fadeIn > 0 ? fade : 1;
  recipe_ = PickVariant();
  length_ = recipe_ ? recipe_->Length() : 0;
  elapsed_ = 0;
  detune_ = std::exp2(audio_->random_.Range(-1, 1) * event_.pitchSpread / 12);
  // The playback must already be owned by a `shared_ptr` here.
  audio_->Enlist(shared_from_this());
}

void Playback::Stop(StopMode mode) {
  const bool heard = state_ == PlaybackState::Playing || state_ == PlaybackState::Stopping;
  // A sound still in `Starting` has not been heard, so it stops at once even when asked to fade.
  if (mode == StopMode::FadeOut && heard) {
    state_ = PlaybackState::Stopping;
    return;
  }
  state_ = PlaybackState::Stopped;
  fade_ = 0;
  voice_.reset();
  player_.reset();
}

void Playback::SetParameter(std::string_view name, float value) {
  // A NaN would pass through the clamp in `ItemAt` and give no valid index.
  if (std::isfinite(value)) parameters_[std::string(name)] = value;
}

float Playback::Parameter(std::string_view name) const {
  if (const auto own = parameters_.find(name); own != parameters_.end()) return own->second;
  if (const auto global = audio_->GlobalParameter(name)) return *global;
  const auto declared = std::ranges::find(event_.parameters, name, &SoundParameter::name);
  return declared != event_.parameters.end() ? declared->initial : 0;
}

void Playback::Follow(Transform& place) {
  if (!event_.positioned) return;
  place_ = place;
  position_ = place.Position();
}

float Playback::Intensity() const { return fade_ * Factor(&SoundParameter::volume); }

void Playback::Advance(float seconds, bool paused) {
  if (place_) position_ = place_->Position();
  if (state_ == PlaybackState::Starting) {
    state_ = PlaybackState::Playing;
    return;
  }
  if (state_ == PlaybackState::Stopping) {
    // This runs even while paused. From a fade of 0.6, a 2 second fade-out takes 1.2 seconds.
    fade_ -= FadeStep(seconds, event_.fadeOut);
    if (fade_ <= 0) Stop(StopMode::Immediate);
  }
  if (paused || state_ == PlaybackState::Stopped) return;

  if (state_ == PlaybackState::Playing) fade_ = std::min(fade_ + FadeStep(seconds, event_.fadeIn), 1.0f);
  elapsed_ += seconds * detune_ * Factor(&SoundParameter::pitch);
  // The device keeps time of its own, and a long frame must not cut a sound short.
  const bool finished = voice_ ? voice_->Finished() : elapsed_ >= length_;
  if (finished && !IsEndless()) Stop(StopMode::Immediate);
}

void Playback::Sound(Mixer& mixer, VoiceMix mix, const std::optional<Pose>& listener, bool mayTakeVoice) {
  bool inRange = true;
  if (position_ && listener) {
    Place(*listener, mix);
    inRange = glm::distance(*position_, listener->position) < event_.far;
  }
  mix.gain *= event_.volume * Intensity();
  mix.pitch = detune_ * Factor(&SoundParameter::pitch);

  // Back in range, a loop may take a voice again, but a one-shot may not once time has passed. A
  // score gets a new player and so begins from its first bar.
  if (!inRange) {
    voice_.reset();
  } else if (!voice_ && mayTakeVoice && event_.score) {
    player_ = std::make_shared<ScorePlayer>(*event_.score);
    voice_ = mixer.Stream(player_);
  } else if (!voice_ && mayTakeVoice && recipe_ && (IsEndless() || elapsed_ == 0)) {
    voice_ = mixer.Play(*recipe_);
  }
  // Comes before `Apply`, which starts a new voice, so that the player's first render finds its
  // levels set and does not fade them in from silence.
  if (player_) UpdateLayers();
  if (voice_) voice_->Apply(mix);
}

const Recipe* Playback::PickVariant() const {
  if (event_.variants.empty()) return nullptr;
  for (const SoundParameter& parameter : event_.parameters) {
    // The first parameter that picks a variant wins over chance, and its value counts only at
    // `Start`.
    if (parameter.picksVariant) return &ItemAt(event_.variants, Parameter(parameter.name));
  }
  return &event_.variants[static_cast<size_t>(audio_->random_.Index(event_.variants.size()))];
}

float Playback::Factor(Vec2 SoundParameter::*range) const {
  float factor = 1;
  for (const SoundParameter& parameter : event_.parameters) {
    factor *= Lerp((parameter.*range).x, (parameter.*range).y, Parameter(parameter.name));
  }
  return factor;
}

void Playback::Place(const Pose& listener, VoiceMix& mix) const {
  mix.direction = glm::conjugate(listener.rotation) * (*position_ - listener.position);
  // With near 2 and far 10, a distance of 6 gives a nearness of 0.5 and so a quarter of the gain.
  const float nearness = 1 - InverseLerp(event_.near, event_.far, glm::length(mix.direction));
  mix.gain *= nearness * nearness;
}

void Playback::UpdateLayers() const {
  const auto& layers = event_.score->layers;
  for (size_t i = 0; i < layers.size(); ++i) {
    const ScoreLayer& layer = layers[i];
    player_->SetLayerLevel(i, layer.levels.empty() ? 1 : ItemAt(layer.levels, Parameter(layer.parameter)));
  }
}

}  // namespace Engine
