/*
 * Rescales a marker in proportion to its distance from the main camera, times the marker size from
 * the settings. `OnStart` must run before `PerformScaling`, which uses the camera found there.
 */
#include "game/ui/quest_marker.h"

#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "game/camera/camera_controller.h"
#include "game/settings/settings_controller.h"

namespace Scripts::UI {

ENGINE_TYPE(QuestMarker);

void QuestMarker::Describe(Type<QuestMarker>& type) {
  type.Field("scaleFactor", &QuestMarker::scaleFactor)
      .Operation("PerformScaling", &QuestMarker::PerformScaling);
}

void QuestMarker::OnStart() {
  mainCamera_ = Singletons::CameraController::Instance()->MainCamera();
  // Read once, because `PerformScaling` overwrites the scale; reading it each time would multiply
  // the result into itself.
  lossyScaleFactor_ = GetTransform().Scale().x;
}

void QuestMarker::PerformScaling() {
  const float distance = glm::distance(GetTransform().Position(), mainCamera_->GetTransform().Position());
  const float size = Singletons::SettingsController::Instance()->QuestMarkerSize();
  // With a `scaleFactor` of 0.02 and the other factors at 1, a distance of 50 gives scale 1 and
  // 100 gives 2.
  GetTransform().SetLocalScale(Vec3(distance * scaleFactor * lossyScaleFactor_ * size));
}

}  // namespace Scripts::UI
