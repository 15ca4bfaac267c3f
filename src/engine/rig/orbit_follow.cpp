/*
 * Steers two axes by the input on the same object, turns them into a rotation, and sets the camera
 * back from the centre along it.
 */
#include "engine/rig/orbit_follow.h"

#include "engine/rig/third_person_follow.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace Engine {

ENGINE_TYPE(OrbitFollow);

void OrbitFollow::Describe(Type<OrbitFollow>& type) {
  type.Field("xAxis", &OrbitFollow::xAxis)
      .Field("yAxis", &OrbitFollow::yAxis)
      .Field("speed", &OrbitFollow::speed)
      .Field("radius", &OrbitFollow::radius)
      .Field("pitchRange", &OrbitFollow::pitchRange)
      .Field("centerOffset", &OrbitFollow::centerOffset)
      .Field("obstacles", &OrbitFollow::obstacles);
}

void OrbitFollow::Apply(const VirtualCamera& camera, CameraState& state, float seconds) {
  constexpr float kCameraRadius = 0.4f;
  // The axes turn even with nothing to follow, but not in an update of zero or negative seconds.
  if (OrbitInput* input = Owner().Get<OrbitInput>(); input && seconds > 0) {
    xAxis = DeltaAngle(0, xAxis + input->GetAxisValue(0) * speed.x * seconds);
    yAxis = Clamp01(yAxis + input->GetAxisValue(1) * speed.y * seconds);
  }
  if (!camera.follow) return;
  const Vec3 center = camera.follow->PointToWorld(centerOffset);
  // With the default range, a yAxis of 0.5 gives a pitch of 30 degrees.
  state.rotation = FromEuler({Lerp(pitchRange.x, pitchRange.y, yAxis), xAxis, 0});
  // Swept from the centre outward, so the camera stops on the near side of an obstacle.
  state.position = SweepCamera(center, center - state.rotation * kForward * radius, kCameraRadius, obstacles);
}

}  // namespace Engine
