#pragma once

#include "game/camera/zoom_steps.h"

namespace Scripts::Camera {

/// Lets the player zoom a virtual camera's field of view.
class CameraFovZoom : public Component {
 public:
  static void Describe(Type<CameraFovZoom>& type);

  Ref<VirtualCamera> virtualCamera;
  float fovZoomSpeed = 0;  ///< Degrees for a notch of the wheel.
  float minFovZoom = 0;
  float maxFovZoom = 0;
  float smoothness = 0;
  InputActionReference zoomInputAction;

 private:
  void OnEnable() override { zoomInputAction.Subscribe(this, &CameraFovZoom::OnZoom); }
  void OnDisable() override { zoomInputAction.Unsubscribe(this); }
  void OnStart() override;
  void OnFrame() override;
  void OnZoom(const InputContext& context);

  ZoomSteps fovZoom_;
};

}  // namespace Scripts::Camera
