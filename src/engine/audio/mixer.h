#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace Engine {

struct Recipe;
class ScorePlayer;

/// How a voice sounds right now.
struct VoiceMix {
  float gain = 1;
  float pitch = 1;         ///< Playback speed.
  float brightness = 1;    ///< Gain of the high frequencies.
  float reverb = 0;        ///< Share that is also sent to the hall.
  glm::vec3 direction{0};  ///< In the listener's frame; zero is all around.
  bool paused = false;
};

/// Something sounding in the mixer. It starts with its first `Apply` and ends with its life.
class Voice {
 public:
  virtual ~Voice() = default;
  virtual void Apply(const VoiceMix& mix) = 0;
  virtual bool Finished() const = 0;
};

/// The way out to the speakers, or to memory. One may exist at a time, and it outlives its voices.
class Mixer {
 public:
  static constexpr int kLoopbackRate = 44100;

  /// Null when the machine has no sound device.
  static std::unique_ptr<Mixer> OpenDevice();
  /// A mixer that only advances in `Render`.
  static std::unique_ptr<Mixer> OpenLoopback();

  virtual ~Mixer() = default;

  /// Synthesises `recipe` on its first use and keeps the samples by its address.
  /// Null when every voice is taken.
  virtual std::unique_ptr<Voice> Play(const Recipe& recipe) = 0;
  virtual std::unique_ptr<Voice> Stream(std::shared_ptr<ScorePlayer> player) = 0;

  /// The next frames of a loopback mixer's output, as interleaved stereo.
  virtual std::vector<float> Render(int frames) = 0;
};

}  // namespace Engine
