/*
 * Eases a virtual camera's field of view toward a target that zoom input sets. Input changes the
 * target alone, so the lens trails it over the frames that follow. The start sets both to the
 * loaded value, so no easing shows as the scene opens.
 */
#include "game/camera/camera_fov_zoom.h"

#include "engine/rig/virtual_camera.h"
#include "engine/scene/type.h"

namespace Scripts::Camera {

ENGINE_TYPE(CameraFovZoom);

void CameraFovZoom::Describe(Type<CameraFovZoom>& type) {
  type.Field("virtualCamera", &CameraFovZoom::virtualCamera)
      .Field("fovZoomSpeed", &CameraFovZoom::fovZoomSpeed)
      .Field("minFovZoom", &CameraFovZoom::minFovZoom)
      .Field("maxFovZoom", &CameraFovZoom::maxFovZoom)
      .Field("smoothness", &CameraFovZoom::smoothness)
      .Field("zoomInputAction", &CameraFovZoom::zoomInputAction);
}

void CameraFovZoom::OnStart() {
  // The key and range must be in place before Load, which reads under the one and checks against
  // the other.
  fovZoom_ = {"FovZoom", minFovZoom, maxFovZoom};
  fovZoom_.Load(virtualCamera->fieldOfView);
  virtualCamera->fieldOfView = fovZoom_.value;
}

// The lens is shown frame by frame, and eases in menus too, where time may stand still.
void CameraFovZoom::OnFrame() {
  virtualCamera->fieldOfView =
      EaseZoom(virtualCamera->fieldOfView, fovZoom_.value, smoothness, Time::UnscaledDelta());
}

void CameraFovZoom::OnZoom(const InputContext& context) {
  fovZoom_.Take(context, context.ReadFloat() * fovZoomSpeed, *virtualCamera);
}

}  // namespace Scripts::Camera
