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
      .Field("surfaces", &ThirdPersonFollow::surfaces)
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

Vec3 AboveSurfaces(Vec3 point, float clearance, LayerMask surfaces, LayerMask obstacles) {
  constexpr float kDepth = 100;  // Deeper than what the camera follows goes.
  if (surfaces.bits == 0) return point;
  const auto top = Physics::Raycast({point + kUp * kDepth, -kUp}, kDepth + clearance, surfaces);
  if (!top || top->point.y + clearance <= point.y) return point;
  return SweepCamera(point, Vec3(point.x, top->point.y + clearance, point.z), clearance, obstacles);
}

Vec3 ThirdPersonFollow::Pivot(const Transform& followed, float radius, float seconds) {
  Vec3 lag = followed.DirectionToLocal(followed.Position() - damped_);
  for (int axis = 0; axis < 3; ++axis) lag[axis] *= 1 - Damp(damping[axis], seconds);
  damped_ = followed.Position() - followed.DirectionToWorld(lag);
  const Vec3 start = openPoint ? openPoint->Position() : followed.Position();
  // With a larger ball, so that the camera's own starts clear.
  const Vec3 pivot =
      SweepCamera(start, damped_ + followed.DirectionToWorld(shoulderOffset), radius * 1.1f, obstacles);
  return AboveSurfaces(pivot, radius * 1.1f, surfaces, obstacles);
}

/// Where the camera's line runs through the body, the camera goes round it, across the line: so it never
/// jumps from one side of the body to the other, and the aim keeps its direction.
Vec3 ThirdPersonFollow::AroundBody(Vec3 pivot, Vec3 back, Vec3 eye, float radius, float seconds) {
  constexpr float kTurnRate = 540;  // Degrees/s, at which the way round follows a line that passes the body.
  if (!openPoint || bodyRadius <= 0) return eye;
  const Vec3 body = openPoint->Position();
  const Vec3 offLine = pivot + back * glm::dot(body - pivot, back) - body;
  const Vec3 away = glm::length(offLine) > 1e-4f ? Normalized(offLine) : Vec3(0);
  const Vec3 last = Normalized(ProjectOnPlane(aside_, back));
  const Vec3 toEye = eye - body;
  const bool inside = glm::dot(toEye, toEye) < bodyRadius * bodyRadius;
  if (!inside || seconds < 0 || IsZero(last)) {
    aside_ = IsZero(away) ? Normalized(ProjectOnPlane(kUp, back)) : away;
  } else if (!IsZero(away)) {
    // Turns toward `away` round the line, so that a line that sweeps over the body takes the camera over it.
    const float angle = Angle(last, away);
    const Vec3 axis = angle > 179 ? back : Normalized(glm::cross(last, away));
    aside_ = AngleAxis(std::min(angle, kTurnRate * std::max(seconds, 0.0f)), axis) * last;
  } else {
    aside_ = last;
  }
  if (!inside) return eye;
  // Out along `aside_` to the body's sphere.
  const float along = glm::dot(toEye, aside_);
  const float lift = -along + std::sqrt(along * along - glm::dot(toEye, toEye) + bodyRadius * bodyRadius);
  return SweepCamera(eye, eye + aside_ * lift, radius, obstacles);
}

void ThirdPersonFollow::Apply(const VirtualCamera& camera, CameraState& state, float seconds) {
  if (!camera.follow) return;
  constexpr float kLensMargin = 0.05f;
  const float radius = std::max(cameraRadius, state.NearReach() + kLensMargin);
  const Vec3 pivot = Pivot(*camera.follow, radius, seconds);
  const Vec3 back = -camera.follow->Forward();
  const Vec3 farthest = SweepCamera(pivot, pivot + back * cameraDistance, radius, obstacles | surfaces);
  const float room = glm::distance(pivot, farthest);
  distance_ = std::min(room, Lerp(distance_, room, Damp(recoveryTime, seconds)));
  const Vec3 eye = AroundBody(pivot, back, pivot + back * distance_, radius, seconds);
  state.position = AboveSurfaces(eye, radius, surfaces, obstacles);
  state.rotation = camera.follow->Rotation();
}

}  // namespace Engine
