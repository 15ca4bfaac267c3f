/*
 * Simulates a loose pupil in the local x-y plane of an eye: each physics step turns gravity and
 * the eye's own motion into velocity, moves the pupil and bounces it off a round rim.
 */
#include "game/spider/googly_eye.h"

#include "engine/physics/physics.h"
#include "engine/scene/type.h"

namespace Scripts::Spider {

namespace {

constexpr float kRimRadius = 0.25f;
constexpr float kInertia = 500;

}  // namespace

ENGINE_TYPE(GooglyEye);

void GooglyEye::Describe(Type<GooglyEye>& type) {
  type.Field("Eye", &GooglyEye::Eye)
      .Field("Speed", &GooglyEye::Speed)
      .Field("GravityMultiplier", &GooglyEye::GravityMultiplier)
      .Field("Bounciness", &GooglyEye::Bounciness);
}

void GooglyEye::OnStart() {
  origin_ = Eye->LocalPosition();
  lastPosition_ = GetTransform().Position();
}

void GooglyEye::OnPhysicsStep() {
  const Transform& eye = GetTransform();
  const Vec3 gravity = eye.DirectionToLocal(Physics::Gravity()) * GravityMultiplier;
  // In local space the previous position lies opposite to the motion, so the pupil is thrown back
  // as by inertia.
  const Vec3 lag = eye.PointToLocal(lastPosition_) * kInertia;
  velocity_ += Vec2(gravity + lag) * Time::kStep;

  Vec2 pupil = Vec2(Eye->LocalPosition()) + velocity_ * Speed * Time::kStep;
  if (glm::length(pupil) > kRimRadius) {
    const Vec2 outward = Normalized(pupil);
    velocity_ = glm::reflect(velocity_, outward) * Bounciness;
    // A pupil at 0.3 is put back to 0.25.
    pupil = outward * kRimRadius;
  }
  Eye->SetLocalPosition(Vec3(pupil, origin_.z));
  lastPosition_ = eye.Position();
}

}  // namespace Scripts::Spider
