#pragma once

#include "engine/input/input_action.h"
#include "game/core/script.h"

namespace Scripts::Camera {

/// Turns the follow camera by mouse, stick or finger. It pitches its own object and yaws another.
class CameraMouseLook : public Component {
 public:
  static void Describe(Type<CameraMouseLook>& type);

  /// From the touch drag area, in degrees a frame before the sensitivity.
  void MobileLook(Vec2 value);
  /// From the touch aim joystick.
  void MobileJoystickLook(Vec2 value);
  /// Turns at once to look along a direction of the world, level, then by `pitch` degrees up.
  void LookAlong(Vec3 direction, float pitch);

  Ref<Transform> yawTransform;  ///< The parent unless set.
  bool clampX = false;
  float minX = 0;
  float maxX = 0;
  bool clampY = false;
  float minY = 0;
  float maxY = 0;
  InputActionReference mobileLookInputAction;
  Vec2 mouseLook{0};  ///< Yaw and pitch; the scene gives the ones to start with.

 private:
  void OnEnable() override { mobileLookInputAction.Subscribe(this, &CameraMouseLook::OnLook); }
  void OnDisable() override { mobileLookInputAction.Unsubscribe(this); }
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnLook(const InputContext& context);
  static bool MayTurn();
  void Turn(Vec2 degrees);
  void Aim();

  // Held until the next value comes, already scaled and inverted.
  Vec2 lookInput_{0};
  Vec2 lookInputMobile_{0};
  Vec2 oldLookInput_{0};
};

}  // namespace Scripts::Camera
