#pragma once

#include <cmath>

namespace Engine {

/// Seconds: the shaders' `_Time` starts again from 0 after this long, so that a float holds it to the
/// millisecond however long the game runs. An animation that turns a whole number of times in it, at a rate
/// in steps of 0.0001 turns a second, goes on over the wrap without a seam.
inline constexpr double kShaderClockPeriod = 10'000;

/// The game's clock as the shaders see it.
inline float ShaderClock(double seconds) {
  return static_cast<float>(std::fmod(seconds, kShaderClockPeriod));
}

}  // namespace Engine
