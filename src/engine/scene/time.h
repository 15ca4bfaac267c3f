#pragma once

#include <cstdint>

namespace Engine {

/// The world's clock, in seconds.
class Time {
 public:
  static constexpr float kStep = 0.02f;  ///< The length of a physics step.

  /// Scaled time since the last frame; inside a physics step, `kStep`.
  static float Delta() { return state_.inStep ? kStep : state_.delta; }
  static float UnscaledDelta() { return state_.unscaledDelta; }
  /// Scaled time since the start; inside a physics step, that step's time.
  static double Now() { return state_.inStep ? static_cast<double>(state_.steps) * 0.02 : state_.now; }
  static double UnscaledNow() { return state_.unscaledNow; }
  static uint64_t FrameCount() { return state_.frames; }
  static uint64_t StepCount() { return state_.steps; }
  static bool InPhysicsStep() { return state_.inStep; }

  static float Scale() { return state_.scale; }
  /// 0 stops scaled time and physics.
  static void SetScale(float scale) { state_.scale = scale > 0 ? scale : 0; }

 private:
  friend class World;

  struct State {
    double now = 0;
    double unscaledNow = 0;
    uint64_t frames = 0;
    uint64_t steps = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    bool inStep = false;
  };
  static State state_;
};

}  // namespace Engine
