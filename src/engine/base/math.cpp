/*
 * Implements the angle, direction and rotation helpers, in degrees at the interface and radians
 * inside. Directions are normalized here, so callers may pass other lengths, and vectors too short
 * to have a direction get a defined result instead of a division by zero.
 */
#include "engine/base/math.h"

namespace Engine {

float MoveTowards(float from, float to, float maxDistance) {
  // The last step lands exactly on the target: from 5 to 2 by 1 gives 4, and by 3 or more gives 2.
  return std::abs(to - from) <= maxDistance ? to : from + std::copysign(maxDistance, to - from);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
  const Vec3 unit = Normalized(normal);
  return v - unit * glm::dot(v, unit);
}

// From 350 to 10 the difference is -340, whose remainder is 20.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

// Unlike acos of the dot product, this stays precise near 0 and 180 degrees and needs no unit
// vectors.
float Angle(Vec3 a, Vec3 b) { return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg; }

float Angle(Quat a, Quat b) {
  // A quaternion and its negative are the same rotation, hence the absolute value. Rounding could
  // push it above 1, where acos gives NaN, so values near 1 return 0.
  const float cosine = std::abs(glm::dot(a, b));
  return cosine > 0.999999f ? 0 : 2 * std::acos(cosine) * kRadToDeg;
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return IsZero(unit) ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat FromEuler(Vec3 degrees) {
  // The rightmost factor acts first.
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 right = axes[0], up = axes[1], forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  Vec3 angles{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
  // Looking straight up or down, yaw and roll are the same turn: give all of it to yaw.
  if (level < 1e-4f) angles = {angles.x, std::atan2(-right.z, right.x), 0};
  angles *= kRadToDeg;
  // Negative angles wrap, so -90 becomes 270, but a tiny negative from rounding becomes 0 rather
  // than almost 360.
  for (int i = 0; i < 3; ++i) angles[i] = angles[i] < -1e-4f ? angles[i] + 360 : std::max(angles[i], 0.0f);
  return angles;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (IsZero(forward)) return kNoRotation;
  const Vec3 right = Normalized(glm::cross(Normalized(up), forward));
  if (IsZero(right)) return FromToRotation(kForward, forward);
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const float cosine = glm::dot(from, to);
  // For opposite directions the formula below degenerates to zero, so this makes a half turn about
  // an axis perpendicular to `from`, built from a helper that isn't parallel to it.
  if (cosine < -0.999999f)
    return AngleAxis(180, ProjectOnPlane(std::abs(from.y) < 0.9f ? kUp : kRight, from));
  // This is the half-angle quaternion before scaling: at 90 degrees both parts have length 1,
  // which normalizes to 0.707, the cosine of 45.
  return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

}  // namespace Engine
