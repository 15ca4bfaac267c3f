/*
 * Turns objects steadily about one axis, in two ways. ConstantRotation changes the transform
 * itself, on the one clock its mode selects, while ConstantRotationRigidbody sets the angular
 * velocity of its body and leaves the turning to physics. Both get their axis from Direction.
 */
#include "game/world/constant_rotation.h"

#include "engine/base/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type.h"

namespace Scripts::Utils {
namespace {

Vec3 Direction(Axis axis, bool local, const Transform& transform) {
  Vec3 direction(0);
  // The enum's value is the index of the component, so X, Y and Z must stay 0, 1 and 2.
  direction[static_cast<int>(axis)] = 1;
  return local ? transform.DirectionToWorld(direction) : direction;
}

}  // namespace

ENGINE_TYPE(ConstantRotation);
ENGINE_TYPE(ConstantRotationRigidbody);

void ConstantRotation::Describe(Type<ConstantRotation>& type) {
  type.Field("randomStartingRotation", &ConstantRotation::randomStartingRotation)
      .Field("speed", &ConstantRotation::speed)
      .Field("axis", &ConstantRotation::axis)
      .Field("rotationType", &ConstantRotation::rotationType)
      .Field("updateMode", &ConstantRotation::updateMode);
}

void ConstantRotation::OnStart() {
  // Goes through Turn, so the random start is an angle about the same axis as the spin.
  if (randomStartingRotation) Turn(Random::Shared().Range(0, 360));
}

void ConstantRotation::OnFrame() {
  // Scaled by the frame's length to keep the speed independent of the frame rate: 90 degrees/s
  // over 0.02 s turns 1.8 degrees.
  if (updateMode == UpdateMode::Frame) Turn(speed * Time::Delta());
  if (updateMode == UpdateMode::RealTime) Turn(speed * Time::UnscaledDelta());
}

void ConstantRotation::OnPhysicsStep() {
  if (updateMode == UpdateMode::PhysicsStep) Turn(speed * Time::kStep);
}

void ConstantRotation::Turn(float degrees) {
  GetTransform().Rotate(Direction(axis, rotationType == RotationType::Local, GetTransform()), degrees);
}

void ConstantRotationRigidbody::Describe(Type<ConstantRotationRigidbody>& type) {
  type.Field("speed", &ConstantRotationRigidbody::speed)
      .Field("axis", &ConstantRotationRigidbody::axis)
      .Field("rotationType", &ConstantRotationRigidbody::rotationType);
}

void ConstantRotationRigidbody::OnStart() { rb_ = Owner().Get<Rigidbody>(); }

void ConstantRotationRigidbody::OnPhysicsStep() {
  // Set anew in each step, which makes up for drag and collisions and lets a local axis follow the
  // object.
  rb_->SetAngularVelocity(Direction(axis, rotationType == RotationType::Local, GetTransform()) * speed *
                          Time::kStep);
}

}  // namespace Scripts::Utils
