#include "engine/rig/third_person_follow.h"

#include "engine/physics/physics.h"
#include "engine/scene/type.h"

namespace Engine {
namespace {

/// The share of the way that is covered now, when 99% of it takes `time`.
float Damp(float time, float seconds) {
  return time <= 0 || seconds < 0 ? 1 : 1 - std::exp(-4.6f * seconds / time);
}

}  // namespace

ENGINE_TYPE(ThirdPersonFollow);

void ThirdPersonFollow::Describe(Type<ThirdPersonFollow>& type) {
  type.Field("damping", &ThirdPersonFollow::damping)
      .Field("shoulderOffset", &ThirdPersonFollow::shoulderOffset)
      .Field("cameraDistance", &ThirdPersonFollow::cameraDistance)
      .Field("obstacles", &ThirdPersonFollow::obstacles)
      .Field("cameraRadius", &ThirdPersonFollow::cameraRadius)
      .Field("recoveryTime", &ThirdPersonFollow::recoveryTime)
      .Field("openPoint", &ThirdPersonFollow::openPoint)
      .Field("bodyRadius", &ThirdPersonFollow::bodyRadius);
}

Vec3 SweepCamera(Vec3 from, Vec3 to, float radius, LayerMask obstacles) {
  constexpr float kGap = 0.02f;  // So that the next sweep doesn't start in touch.
  const Ray ray{from, Normalized(to - from)};
  if (obstacles.bits == 0 || IsZero(ray.direction)) return to;
  float reach = glm::distance(from, to);
  if (const auto hit = Physics::SphereCast(ray, radius, reach, obstacles)) reach = hit->distance - kGap;
  // A ball that starts in touch with a wall doesn't see it, but its centre line does.
  if (const auto hit = Physics::Raycast(ray, reach + radius, obstacles))
    reach = std::min(reach, hit->distance - radius);
  return ray.At(std::max(reach, 0.0f));
}

Vec3 ThirdPersonFollow::Pivot(const Transform& followed, float seconds) {
  Vec3 lag = followed.DirectionToLocal(followed.Position() - damped_);
  for (int axis = 0; axis < 3; ++axis) lag[axis] *= 1 - Damp(damping[axis], seconds);
  damped_ = followed.Position() - followed.DirectionToWorld(lag);
  const Vec3 start = openPoint ? openPoint->Position() : followed.Position();
  // With a larger ball, so that the camera's own starts clear.
  return SweepCamera(start, damped_ + followed.DirectionToWorld(shoulderOffset), cameraRadius * 1.1f,
                     obstacles);
}

/// The distance to keep. The camera stays on its line, so that the aim doesn't shift.
float ThirdPersonFollow::ClearOfBody(Vec3 pivot, Vec3 back) const {
  if (!openPoint || glm::distance(pivot + back * distance_, openPoint->Position()) >= bodyRadius)
    return distance_;
  const Vec3 toBody = openPoint->Position() - pivot;
  const float along = glm::dot(toBody, back);
  const float halfChord =
      std::sqrt(std::max(bodyRadius * bodyRadius - glm::dot(toBody, toBody) + along * along, 0.0f));
  return std::max(along - halfChord, 0.0f);
}

void ThirdPersonFollow::Apply(const VirtualCamera& camera, CameraState& state, float seconds) {
  if (!camera.follow) return;
  const Vec3 pivot = Pivot(*camera.follow, seconds);
  const Vec3 back = -camera.follow->Forward();
  const float room =
      glm::distance(pivot, SweepCamera(pivot, pivot + back * cameraDistance, cameraRadius, obstacles));
  distance_ = std::min(room, Lerp(distance_, room, Damp(recoveryTime, seconds)));
  state.position = pivot + back * ClearOfBody(pivot, back);
  state.rotation = camera.follow->Rotation();
}

}  // namespace Engine
