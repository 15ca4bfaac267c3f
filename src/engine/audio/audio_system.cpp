/*
 * Keeps the tables of events and buses, and the list of playbacks that have been started. `Enlist`
 * adds to that list; once a frame `Update` advances the playbacks, drops the stopped ones and, if
 * there is a mixer, has `Sound` give the rest their mix. States advance before sound is made, so a
 * playback that stops in a frame is gone before voices are handed out.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/playback.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

bool IsStopped(const std::shared_ptr<Playback>& playback) {
  return playback->State() == PlaybackState::Stopped;
}

}  // namespace

ENGINE_TYPE(AudioSystem);

void AudioSystem::Describe(Type<AudioSystem>& type) {
  type.Field("banks", &AudioSystem::Banks, &AudioSystem::AddBanks)
      .Property("PlayingCount", &AudioSystem::PlayingCount)
      .Operation("PlayOneShot", [](AudioSystem& self, const std::string& path) { self.PlayOneShot(path); });
}

AudioSystem& AudioSystem::Get() { return World::Current().Get<AudioSystem>(); }

AudioSystem::AudioSystem() : random_(World::Current().Options().seed) {
  World& world = World::Current();
  world.At(Phase::Audio).Add(this, &AudioSystem::Update);
  if (world.Options().offscreen) return;
  mixer_ = Mixer::OpenDevice();
  if (!mixer_) LogInfo("There is no sound device, so the game will be silent.");
}

AudioSystem::~AudioSystem() {
  // Handles may outlive the service, but voices must not outlive the mixer.
  for (const auto& playback : playing_) playback->Stop(StopMode::Immediate);
}

// Takes the buses of all the banks first, so an event may name a bus from a later bank in the same
// call. `banks_` keeps the banks alive, because `events_` points into them.
void AudioSystem::AddBanks(const std::vector<std::shared_ptr<SoundBank>>& banks) {
  for (const auto& bank : banks) {
    banks_.push_back(bank);
    for (const std::string& path : bank->buses) buses_.try_emplace(path, *this, path);
  }
  for (const auto& bank : banks) {
    for (const SoundEvent& event : bank->events) {
      const auto require = [&](const std::string& bus) {
        if (!buses_.contains(bus)) throw Error("{} names the unknown bus \"{}\"", event.path, bus);
      };
      require(event.bus);
      if (!event.vca.empty()) require(event.vca);
      // Checked here so that `BusMix` can look the bus up each frame without meeting an unknown
      // one.
      for (const BusEffect& effect : event.effects) require(effect.bus);
      if (!events_.emplace(event.path, &event).second) throw Error("there are two events {}", event.path);
    }
  }
}

const SoundEvent* AudioSystem::FindEvent(std::string_view path) const {
  const auto found = events_.find(path);
  return found != events_.end() ? found->second : nullptr;
}

SoundInstance AudioSystem::CreateInstance(std::string_view path) {
  if (const SoundEvent* event = FindEvent(path))
    return SoundInstance(std::make_shared<Playback>(*this, *event));
  if (!path.empty()) WarnOnce(path);
  return {};
}

SoundInstance AudioSystem::PlayOneShot(std::string_view path) {
  SoundInstance instance = CreateInstance(path);
  instance.Start();
  return instance;
}

int AudioSystem::PlayingCount() const {
  // Stopped playbacks stay in the list until the next `Update`, so they are taken off the count.
  return static_cast<int>(std::ssize(playing_) - std::ranges::count_if(playing_, IsStopped));
}

SoundBus& AudioSystem::Bus(std::string_view path) {
  if (const auto found = buses_.find(path); found != buses_.end()) return found->second;
  WarnOnce(path);
  return unknownBus_;
}

void AudioSystem::SetGlobalParameter(std::string_view name, float value) {
  // A NaN or an infinity is ignored, and the earlier value stays.
  if (std::isfinite(value)) globals_[std::string(name)] = value;
}

std::optional<float> AudioSystem::GlobalParameter(std::string_view name) const {
  const auto found = globals_.find(name);
  return found != globals_.end() ? std::optional(found->second) : std::nullopt;
}

void AudioSystem::UseLoopback() {
  // Holds only off screen or without a sound device, since otherwise the constructor has opened
  // the speakers.
  if (mixer_) throw Error("the mix already has an output");
  mixer_ = Mixer::OpenLoopback();
  if (!mixer_) throw Error("the loopback device can't be opened");
}

std::vector<float> AudioSystem::RenderLoopback(float seconds) {
  if (!mixer_) throw Error("the mix has no loopback output");
  return mixer_->Render(static_cast<int>(std::lround(seconds * Mixer::kLoopbackRate)));
}

void AudioSystem::Enlist(std::shared_ptr<Playback> playback) {
  // Fetched first, because `playback` may be moved from on the next line.
  const std::string& path = playback->Description().path;
  // A playback started again while still listed must not be advanced twice a frame.
  if (std::ranges::find(playing_, playback) == playing_.end()) playing_.push_back(std::move(playback));
  started.Raise(path);
}

void AudioSystem::Update() {
  for (const auto& playback : playing_) {
    // A count of 1 means that only this list holds it, so nobody could stop it any more. A
    // repeating sound is then faded out, while others play to their end.
    const bool abandoned = playback.use_count() == 1;
    if (abandoned && playback->IsRepeating()) playback->Stop(StopMode::FadeOut);
    playback->Advance(Time::UnscaledDelta(), IsPaused(playback->Description()));
  }
  std::erase_if(playing_, IsStopped);
  if (mixer_) Sound();
}

void AudioSystem::Sound() {
  const Camera* camera = Camera::Main();
  const auto ears = camera ? std::optional(camera->GetTransform().WorldPose()) : std::nullopt;
  for (const auto& playback : playing_) {
    const SoundEvent& event = playback->Description();
    // Counted afresh for each playback, as the one before may just have taken a voice. With a
    // limit of 2, those enlisted earlier get the first chance.
    const bool mayTakeVoice = !playback->HasVoice() && VoiceCount(event) < event.maxVoices;
    playback->Sound(*mixer_, BusMix(event), ears, mayTakeVoice);
  }
}

bool AudioSystem::IsPaused(const SoundEvent& event) const {
  // One paused bus that contains the event's bus is enough. The event's VCA isn't consulted.
  return std::ranges::any_of(
      buses_, [&](const auto& entry) { return entry.second.Paused() && entry.second.Contains(event.bus); });
}

VoiceMix AudioSystem::BusMix(const SoundEvent& event) {
  VoiceMix mix{.paused = IsPaused(event)};
  for (const auto& [path, bus] : buses_) {
    // Volumes multiply: a bus at 0.5 and a VCA at 0.8 give 0.4. A VCA is matched by its exact
    // path.
    if (bus.Contains(event.bus) || path == event.vca) mix.gain *= bus.Volume();
  }
  for (const auto& playback : playing_) {
    for (const BusEffect& effect : playback->Description().effects) {
      if (!Bus(effect.bus).Contains(event.bus)) continue;
      const float intensity = playback->Intensity();
      // An effect volume of 0.4 at half intensity gives a factor of 0.7, and at no intensity 1,
      // which changes nothing.
      mix.gain *= Lerp(1.0f, effect.volume, intensity);
      mix.brightness *= std::pow(effect.brightness, intensity);  // Evenly in decibels.
      // The strongest reverb wins; they don't add up.
      mix.reverb = std::max(mix.reverb, effect.reverb * intensity);
    }
  }
  return mix;
}

int AudioSystem::VoiceCount(const SoundEvent& event) const {
  return static_cast<int>(std::ranges::count_if(playing_, [&](const auto& playback) {
    return playback->HasVoice() && &playback->Description() == &event;
  }));
}

void AudioSystem::WarnOnce(std::string_view path) {
  // `emplace` reports true only for a path that is new to the set.
  if (warned_.emplace(path).second) LogWarning("No sound bank holds \"{}\".", path);
}

}  // namespace Engine
