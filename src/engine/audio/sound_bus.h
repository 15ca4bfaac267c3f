#pragma once

#include <string>
#include <string_view>

#include "engine/audio/sound_instance.h"
#include "engine/scene/object.h"

namespace Engine {

class AudioSystem;

/// A group of events with one volume and one pause switch, which also hold for the buses inside it.
/// A VCA is a bus that events name beside their own.
class SoundBus : public Object {
 public:
  SoundBus(AudioSystem& audio, std::string path) : audio_(audio), path_(std::move(path)) {}

  std::string Path() const override { return path_; }
  /// Whether `other` is this bus's path or lies inside it.
  bool Contains(std::string_view other) const;

  float Volume() const { return volume_; }
  /// A factor on the amplitude.
  void SetVolume(float volume) { volume_ = volume > 0 ? volume : 0; }
  bool Paused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }
  void StopAllEvents(StopMode mode);

 private:
  AudioSystem& audio_;
  std::string path_;
  float volume_ = 1;
  bool paused_ = false;
};

}  // namespace Engine
