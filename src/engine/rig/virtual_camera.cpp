/*
 * Keeps the world's list of running cameras and works out what a camera shows. Enabling appends,
 * so the list stays in the order cameras were enabled. Each update starts from the camera's own
 * transform and hands one state from stage to stage. The pose goes back to the transform before
 * the passing stages and the roll are added, so these don't build up from one update to the next.
 */
#include "engine/rig/virtual_camera.h"

#include "engine/rig/camera_brain.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {

ENGINE_TYPE(VirtualCamera);

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
  type.Field("priority", &VirtualCamera::priority)
      .Field("channel", &VirtualCamera::channel)
      .Field("follow", &VirtualCamera::follow)
      .Field("lookAt", &VirtualCamera::lookAt)
      .Field("fieldOfView", &VirtualCamera::fieldOfView)
      .Field("orthographicSize", &VirtualCamera::orthographicSize)
      .Field("roll", &VirtualCamera::roll);
}

void VirtualCamera::OnEnable() { World::Current().Get<VirtualCameras>().running.push_back(this); }

void VirtualCamera::OnDisable() { std::erase(World::Current().Get<VirtualCameras>().running, this); }

float CameraState::NearReach() const {
  // Half the near plane's height at distance 1. With a 90 degree view, aspect 1 and a near clip of
  // 0.1 it is 1, and the reach is 0.1 * sqrt(3), about 0.173.
  const float halfHeight = std::tan(fieldOfView * kDegToRad / 2);
  return nearClip * std::sqrt(1 + halfHeight * halfHeight * (1 + aspect * aspect));
}

CameraState VirtualCamera::Update(float seconds, float nearClip, float aspect) {
  Transform& transform = GetTransform();
  CameraState state{
      transform.Position(), transform.Rotation(), fieldOfView, orthographicSize, nearClip, aspect};
  const auto runStages = [&](bool passing) {
    for (CameraStage* stage : Owner().GetAll<CameraStage>()) {
      if (stage->IsRunning() && stage->IsPassing() == passing) stage->Apply(*this, state, seconds);
    }
  };
  runStages(false);
  // At the target's own position there is no direction to look in, so the rotation stays as the
  // stages left it.
  if (lookAt && !IsZero(lookAt->Position() - state.position)) {
    state.rotation = LookRotation(lookAt->Position() - state.position);
  }
  transform.SetPositionAndRotation(state.position, state.rotation);
  runStages(true);
  state.rotation = state.rotation * AngleAxis(roll, kForward);
  return state;
}

}  // namespace Engine
