// Space is left-handed with y up, and every angle is in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// From `a` at 0 to `b` at 1; `t` is clamped to that range.
template <class T>
T Lerp(const T& a, const T& b, float t) {
  return a + (b - a) * Clamp01(t);
}

/// Where `value` lies between `a` and `b`, clamped to 0..1; 0 when the two are equal.
inline float InverseLerp(float a, float b, float value) {
  return a == b ? 0 : Clamp01((value - a) / (b - a));
}

template <glm::length_t N>
float LengthSquared(const glm::vec<N, float>& v) {
  return glm::dot(v, v);
}

/// A vector too short to have a direction gives zero.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}

template <glm::length_t N>
bool IsZero(const glm::vec<N, float>& v) {
  return LengthSquared(v) < 1e-10f;
}

template <glm::length_t N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& v, float maxLength) {
  const float length = glm::length(v);
  return length > maxLength ? v * (maxLength / length) : v;
}

template <glm::length_t N>
bool IsFinite(const glm::vec<N, float>& v) {
  return std::isfinite(glm::dot(v, glm::vec<N, float>(0)));
}
inline bool IsFinite(const Quat& q) { return IsFinite(Vec4(q.x, q.y, q.z, q.w)); }

float MoveTowards(float from, float to, float maxDistance);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
/// The shortest way from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);

/// A zero axis gives no rotation.
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
/// A zero `forward` gives no rotation; an `up` along `forward` is replaced by another.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest rotation that turns one direction into another.
Quat FromToRotation(Vec3 from, Vec3 to);
/// Along the shorter arc; `t` is clamped to 0..1.
Quat Slerp(Quat a, Quat b, float t);

struct Ray {
  Vec3 origin;
  Vec3 direction;  ///< Of length 1.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
