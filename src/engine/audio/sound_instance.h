#pragma once

#include <memory>
#include <string_view>

namespace Engine {

class Playback;
class Transform;

enum class PlaybackState { Stopped, Starting, Playing, Stopping };
enum class StopMode { FadeOut, Immediate };

/// A handle to one instance of an event; its copies name the same one. An empty handle does nothing.
/// A started instance needs no handle: it is freed when it has played to its end, or, if it loops, once
/// round.
class SoundInstance {
 public:
  SoundInstance() = default;
  explicit SoundInstance(std::shared_ptr<Playback> playback) : playback_(std::move(playback)) {}

  bool IsValid() const { return playback_ != nullptr; }

  /// From the beginning, even if it is playing. It is `Starting` until the end of the frame.
  void Start() const;
  void Stop(StopMode mode = StopMode::FadeOut) const;
  PlaybackState State() const;

  void SetParameter(std::string_view name, float value) const;
  /// Its own value, else the global one, else the event's initial one, else 0.
  float Parameter(std::string_view name) const;

  /// Makes it sound from where `place` is, or last was.
  void Follow(Transform& place) const;

 private:
  std::shared_ptr<Playback> playback_;
};

}  // namespace Engine
