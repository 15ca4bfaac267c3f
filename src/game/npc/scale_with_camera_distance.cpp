/*
 * Scales the object in proportion to its distance from the main camera, in each frame, so that its
 * size on screen stays about the same.
 */
#include "game/npc/scale_with_camera_distance.h"

#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "engine/ui/screen.h"
#include "game/camera/camera_controller.h"

namespace Scripts::DialogueSystem {

ENGINE_TYPE(ScaleWithCameraDistance);

void ScaleWithCameraDistance::Describe(Type<ScaleWithCameraDistance>& type) {
  type.Field("scaleFactor", &ScaleWithCameraDistance::scaleFactor);
}

void ScaleWithCameraDistance::OnStart() {
  constexpr float kReferenceWidth = 1920;
  mainCamera_ = Singletons::CameraController::Instance()->MainCamera();
  // Read once, because OnFrame overwrites the scale and a later reading would compound it.
  lossyScaleFactor_ = GetTransform().Scale().x;
  const Vec2 screen = ScreenSize();
  // Only a portrait screen shrinks it: a width of 1080 gives 0.5625, while landscape gives 1.
  screenFactor_ = screen.x < screen.y ? screen.x / kReferenceWidth : 1;
}

void ScaleWithCameraDistance::OnFrame() {
  const float distance = glm::distance(GetTransform().Position(), mainCamera_->GetTransform().Position());
  GetTransform().SetLocalScale(Vec3(distance * scaleFactor * lossyScaleFactor_ * screenFactor_));
}

}  // namespace Scripts::DialogueSystem
