#pragma once

#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace Engine {

/// A stretch of the real mix, as interleaved stereo.
struct Recording {
  enum Channel { kLeft, kRight };

  float Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
  }

  /// The root mean square.
  float Level(Channel channel) const {
    double sum = 0;
    for (size_t i = channel; i < samples.size(); i += 2) sum += samples[i] * samples[i];
    return static_cast<float>(std::sqrt(2 * sum / static_cast<double>(samples.size())));
  }
  float Level() const { return std::hypot(Level(kLeft), Level(kRight)) / std::sqrt(2.0f); }

  /// The level of the difference from another recording of the same length.
  float DistanceFrom(const Recording& other) const {
    Recording difference = *this;
    for (size_t i = 0; i < samples.size(); ++i) difference.samples[i] -= other.samples[i];
    return difference.Level();
  }

  std::vector<float> samples;
};

/// Runs the world for `seconds` and returns what the loopback device played meanwhile.
inline Recording Listen(float seconds) {
  Recording recording;
  for (long frame = std::lround(seconds / Time::kStep); frame > 0; --frame) {
    World::Current().RunFrame(Time::kStep);
    const std::vector<float> samples = AudioSystem::Get().RenderLoopback(Time::kStep);
    recording.samples.insert(recording.samples.end(), samples.begin(), samples.end());
  }
  return recording;
}

}  // namespace Engine
