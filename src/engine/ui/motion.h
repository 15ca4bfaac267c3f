// How controls move. Menus live in unscaled time.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/time.h"

namespace Engine {

/// The share of the way to its goal that a colour or a knob covers in this frame.
inline float EaseShare() { return 1 - std::exp(-22 * Time::UnscaledDelta()); }

/// Advances a spring that overshoots once or twice, in closed form. False once it rests on its target.
inline bool StepSpring(float& value, float& speed, float target) {
  constexpr float kDecay = 12, kFrequency = 24;
  const float offset = value - target;
  if (offset == 0 && speed == 0) return false;
  const float t = Time::UnscaledDelta();
  const float fade = std::exp(-kDecay * t), cosine = std::cos(kFrequency * t),
              sine = std::sin(kFrequency * t);
  const float swing = (speed + kDecay * offset) / kFrequency;
  value = target + fade * (offset * cosine + swing * sine);
  speed = fade * (speed * cosine - (kDecay * swing + kFrequency * offset) * sine);
  if (std::abs(value - target) < 0.002f && std::abs(speed) < 0.05f) {
    value = target;
    speed = 0;
  }
  return true;
}

}  // namespace Engine
