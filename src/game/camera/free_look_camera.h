#pragma once

#include "engine/input/input_action.h"
#include "game/core/script.h"

namespace Scripts::Camera {

/// Flies its object through the level while the game is in free look.
class FreeLookCamera : public Component {
 public:
  static void Describe(Type<FreeLookCamera>& type);

  float startSpeed = 0;
  float verticalSpeedPercentage = 0;
  float speedIncrementPercentage = 0;  ///< For each step of the wheel.
  Ref<Transform> lookTarget;           ///< Gives the directions.
  InputActionReference moveInputAction;
  InputActionReference upInputAction;
  InputActionReference downInputAction;
  InputActionReference speedInputAction;

 private:
  void OnEnable() override { speedInputAction.Subscribe(this, &FreeLookCamera::OnSpeed); }
  void OnDisable() override { speedInputAction.Unsubscribe(this); }
  void OnStart() override { speed_ = startSpeed; }
  void OnLateFrame() override;
  void OnSpeed(const InputContext& context);

  float speed_ = 0;
};

}  // namespace Scripts::Camera
