#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/sound_bus.h"
#include "engine/audio/sound_instance.h"
#include "engine/base/random.h"
#include "engine/scene/event.h"
#include "engine/scene/service.h"

namespace Engine {

class Mixer;
class SoundBank;
struct SoundEvent;
struct VoiceMix;

/// Plays the events of the sound banks by their paths, in real time whatever the time scale.
/// Positioned sounds are heard from the main camera.
/// Off screen, or without a sound device, nothing is synthesised but playback states still advance.
/// A path that no bank holds gives one warning, and something that does nothing.
class AudioSystem : public Service {
 public:
  static void Describe(Type<AudioSystem>& type);
  static AudioSystem& Get();

  AudioSystem();
  ~AudioSystem() override;

  /// Throws for a path that is already taken and for an event on an unknown bus.
  void AddBanks(const std::vector<std::shared_ptr<SoundBank>>& banks);
  const std::vector<std::shared_ptr<SoundBank>>& Banks() const { return banks_; }
  /// Null for an unknown path, without a warning.
  const SoundEvent* FindEvent(std::string_view path) const;

  /// A stopped instance of an event or a snapshot. The empty path gives an empty handle, silently.
  SoundInstance CreateInstance(std::string_view path);
  /// A new instance, started.
  SoundInstance PlayOneShot(std::string_view path);
  /// Instances that are not stopped.
  int PlayingCount() const;

  /// A bus or a VCA.
  SoundBus& Bus(std::string_view path);

  /// The value for every instance that has none of its own.
  void SetGlobalParameter(std::string_view name, float value);
  std::optional<float> GlobalParameter(std::string_view name) const;

  /// Sends the mix to memory instead of the speakers. Call it before anything plays.
  void UseLoopback();
  /// The next `seconds` of the loopback mix, as interleaved stereo at `Mixer::kLoopbackRate`.
  std::vector<float> RenderLoopback(float seconds);

  /// Raised with the path whenever an instance is started.
  Event<const std::string&> started;

 private:
  friend class Playback;
  friend class SoundBus;

  void Enlist(std::shared_ptr<Playback> playback);
  void Update();
  void Sound();
  bool IsPaused(const SoundEvent& event) const;
  VoiceMix BusMix(const SoundEvent& event);
  int VoiceCount(const SoundEvent& event) const;
  void WarnOnce(std::string_view path);

  std::vector<std::shared_ptr<SoundBank>> banks_;
  std::map<std::string, const SoundEvent*, std::less<>> events_;
  std::map<std::string, SoundBus, std::less<>> buses_;
  std::map<std::string, float, std::less<>> globals_;
  std::set<std::string, std::less<>> warned_;
  SoundBus unknownBus_{*this, "bus:?"};
  std::unique_ptr<Mixer> mixer_;
  std::vector<std::shared_ptr<Playback>> playing_;
  Random random_;  ///< Its own, so that sounds can't change the course of a run.
};

}  // namespace Engine
