#pragma once

#include "engine/input/input_action.h"
#include "engine/rig/orbit_follow.h"
#include "game/core/script.h"

namespace Scripts::PhotoMode {

/// Steers the photo camera's orbit with an action.
class CustomInputProvider : public Component, public OrbitInput {
 public:
  static void Describe(Type<CustomInputProvider>& type);

  float GetAxisValue(int axis) override;

  InputActionReference XYAxisAction;
  Vec2 XYAxis{0};
  bool active = true;

 private:
  void OnCreate() override;
};

}  // namespace Scripts::PhotoMode
