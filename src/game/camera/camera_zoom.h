#pragma once

#include "game/camera/zoom_steps.h"

namespace Engine {
class ThirdPersonFollow;
}  // namespace Engine

namespace Scripts::Camera {

/// Starts the follow camera at its saved distance, and pulls it back as the player speeds up.
class CameraZoom : public Component {
 public:
  static void Describe(Type<CameraZoom>& type);

  /// Changes the saved distance. No action is tied to it: the speed decides the distance during play.
  void OnZoom(const InputContext& context);

  Ref<VirtualCamera> virtualCamera;
  float zoomSpeed = 0;
  float minZoom = 0;
  float maxZoom = 0;
  float mobileSmoothness = 0;
  float mobileMaxZoom = 40;
  InputActionReference zoomInputAction;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;

  Ref<ThirdPersonFollow> follow_;
  ZoomSteps zoom_;
};

}  // namespace Scripts::Camera
