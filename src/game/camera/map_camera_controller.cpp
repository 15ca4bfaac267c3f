/*
 * Pans a follow target across the level plane and zooms an orthographic camera in each frame, both
 * at a rate per second of unscaled time.
 */
#include "game/camera/map_camera_controller.h"

#include "engine/rig/camera_stages.h"
#include "engine/scene/type.h"

namespace Scripts {

ENGINE_TYPE(MapCameraController);

void MapCameraController::Describe(Type<MapCameraController>& type) {
  type.Field("moveInputAction", &MapCameraController::moveInputAction)
      .Field("zoomInputAction", &MapCameraController::zoomInputAction)
      .Field("cameraPosition", &MapCameraController::cameraPosition)
      .Field("followTarget", &MapCameraController::followTarget)
      .Field("confiner", &MapCameraController::confiner)
      .Field("vCam", &MapCameraController::vCam)
      .Field("movementSpeed", &MapCameraController::movementSpeed);
}

void MapCameraController::OnFrame() {
  constexpr float kNearest = 100, kFarthest = 450;
  // The map is a page of the pause menu, where scaled time stands still.
  const float seconds = Time::UnscaledDelta();
  const Vec2 pan = moveInputAction.ReadVector() * seconds * movementSpeed;
  // Once the confiner has pushed the camera back, the target joins it and this frame's pan is
  // dropped. Otherwise the target would run on past the edge, and panning back would first have to
  // undo that.
  followTarget->SetPosition(confiner->CameraWasDisplaced()
                                ? cameraPosition->Position()
                                : followTarget->Position() + Vec3(pan.x, 0, pan.y));
  // A positive reading shrinks the view: 120 held for half a second takes 200 to 140.
  vCam->orthographicSize =
      std::clamp(vCam->orthographicSize - zoomInputAction.ReadVector().y * seconds, kNearest, kFarthest);
}

}  // namespace Scripts
