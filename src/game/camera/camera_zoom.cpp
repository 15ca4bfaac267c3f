/*
 * Sets the follow camera's distance in each physics step from the player's speed, easing toward
 * it. The loaded distance is where the easing begins; from the first step on, the speed overwrites
 * the target in `zoom_`.
 */
#include "game/camera/camera_zoom.h"

#include "engine/physics/rigidbody.h"
#include "engine/rig/third_person_follow.h"
#include "engine/scene/type.h"
#include "game/core/game_controller.h"
#include "game/spider/body_movement.h"

namespace Scripts::Camera {

using Singletons::GameController;

ENGINE_TYPE(CameraZoom);

void CameraZoom::Describe(Type<CameraZoom>& type) {
  type.Field("virtualCamera", &CameraZoom::virtualCamera)
      .Field("zoomSpeed", &CameraZoom::zoomSpeed)
      .Field("minZoom", &CameraZoom::minZoom)
      .Field("maxZoom", &CameraZoom::maxZoom)
      .Field("mobileSmoothness", &CameraZoom::mobileSmoothness)
      .Field("mobileMaxZoom", &CameraZoom::mobileMaxZoom)
      .Field("zoomInputAction", &CameraZoom::zoomInputAction);
}

void CameraZoom::OnStart() {
  follow_ = virtualCamera->Owner().Get<ThirdPersonFollow>();
  zoom_ = {"FollowCameraZoom", minZoom, maxZoom};
  // The distance set in the scene is the fallback, so it is read before the next line replaces it.
  zoom_.Load(follow_->cameraDistance);
  follow_->cameraDistance = zoom_.value;
}

// The camera moves in the steps, and so does its distance.
void CameraZoom::OnPhysicsStep() {
  constexpr float kDistanceAtRest = 10;
  // The length of the whole velocity, so falling counts as much as running.
  const float speed = glm::length(GameController::Instance()->Player()->Rb()->Velocity());
  // With a limit of 40, a speed of 15 gives 25, and speeds from 30 up give 40.
  zoom_.value = std::min(kDistanceAtRest + speed, mobileMaxZoom);
  follow_->cameraDistance = EaseZoom(follow_->cameraDistance, zoom_.value, mobileSmoothness, Time::kStep);
}

void CameraZoom::OnZoom(const InputContext& context) {
  if (GameController::Instance()->State() == GameController::GameState::Debugging) return;
  zoom_.Take(context, context.ReadVector().y * zoomSpeed, *virtualCamera);
}

}  // namespace Scripts::Camera
