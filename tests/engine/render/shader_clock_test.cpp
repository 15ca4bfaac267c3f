#include "engine/render/shader_clock.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr double kFrame = 1.0 / 60;

/// Where a wave that turns `rate` times a second stands, as a shader works it out from the clock.
float Phase(float rate, double seconds) {
  const float turns = ShaderClock(seconds) * rate;
  return turns - std::floor(turns);
}

TEST(ShaderClock, KeepsEachFrameApartHoweverLongTheGameRuns) {
  // The start; 73 hours, where a float of the seconds froze one frame in three; and ten years.
  for (const double start : {0.0, 262'803.0, 3.2e8}) {
    for (int frame = 0; frame < 10; ++frame) {
      const double now = start + frame * kFrame;
      EXPECT_NEAR(ShaderClock(now + kFrame) - ShaderClock(now), kFrame, 1e-3) << "at " << now << " s";
    }
  }
}

TEST(ShaderClock, WrapsWithoutASeamForAnAnimationThatTurnsAWholeNumberOfTimes) {
  // Frames on either side of the first wrap and of a late one; rates from the slowest clouds to the fastest
  // foam.
  for (const double wrap : {kShaderClockPeriod, 40 * kShaderClockPeriod}) {
    for (const float rate : {0.0003f, 0.47f, 1.3f, 3.9f}) {
      for (double now = wrap - 5 * kFrame; now < wrap + 5 * kFrame; now += kFrame) {
        const float step = Phase(rate, now + kFrame) - Phase(rate, now);
        const float moved = step - std::round(step - rate * kFrame);
        // Near the wrap a float of the turns is good to a 256th of one at the fastest rate.
        EXPECT_NEAR(moved, rate * kFrame, 5e-3) << rate << " turns a second, at " << now << " s";
      }
    }
  }
}

}  // namespace
}  // namespace Engine
