#pragma once

#include "game/core/script.h"

namespace Scripts::Spider {

/// Keeps a leg's air pose drifting about, so that a flying spider paddles.
class LegTargetJump : public Component {
 public:
  static void Describe(Type<LegTargetJump>& type);

  float radius = 0.2f;
  float minTime = 0.5f;  ///< Seconds for one move.
  float maxTime = 1;

 private:
  void OnStart() override;
  void Move();

  Vec3 initialPosition_{0};
};

}  // namespace Scripts::Spider
