/*
 * Drives a rigidbody over the surface it touches, setting its velocity directly for walking and
 * using forces for grip and jumps. Input and collision callbacks only store what they learn or
 * push on the ground; the physics step combines it. The contact normal is the shared switch: zero
 * means airborne, anything else is the up direction to cling to.
 */
#include "game/spider/dynamic_movement.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type.h"

namespace Scripts {

ENGINE_TYPE(DynamicMovement);

void DynamicMovement::Describe(Type<DynamicMovement>& type) {
  type.Field("movementSpeed", &DynamicMovement::movementSpeed)
      .Field("rotationSpeed", &DynamicMovement::rotationSpeed)
      .Field("jumpForce", &DynamicMovement::jumpForce)
      .Field("suctionForce", &DynamicMovement::suctionForce)
      .Field("moveInputAction", &DynamicMovement::moveInputAction)
      .Field("jumpInputAction", &DynamicMovement::jumpInputAction);
}

void DynamicMovement::OnEnable() {
  moveInputAction.Subscribe(this, &DynamicMovement::OnMove);
  jumpInputAction.Subscribe(this, &DynamicMovement::OnJump);
}

void DynamicMovement::OnDisable() {
  moveInputAction.Unsubscribe(this);
  jumpInputAction.Unsubscribe(this);
}

void DynamicMovement::OnStart() { rb_ = Owner().Get<Rigidbody>(); }

void DynamicMovement::OnMove(const InputContext& context) { moveInput_ = context.ReadVector(); }

void DynamicMovement::OnJump(const InputContext& context) { jumpInput_ = context.ReadButton(); }

void DynamicMovement::OnCollisionStay(const Collision& collision) {
  contactNormal_ = collision.normal;
  if (Rigidbody* ground = collision.collider->Body()) {
    ground->AddForceAtPosition(Physics::Gravity() * rb_->Mass(), rb_->Position());
  }
}

void DynamicMovement::OnCollisionExit(const Collision&) { contactNormal_ = Vec3(0); }

void DynamicMovement::OnPhysicsStep() {
  // Taking the normal together with the press makes the rest of this step count as airborne, so
  // the grip does not work against the jump. A press in the air is used up with zero force.
  if (std::exchange(jumpInput_, false)) rb_->AddForce(jumpForce * std::exchange(contactNormal_, Vec3(0)));

  const bool clings = !IsZero(contactNormal_);
  const Vec3 up = clings ? contactNormal_ : kUp;
  // The first part offsets the body's weight, and the second presses it onto the surface, even on
  // a ceiling.
  if (clings) rb_->AddForce(-Physics::Gravity() * rb_->Mass() - up * suctionForce);

  Transform& self = GetTransform();
  const Vec3 forward = glm::cross(self.Right(), up);
  const Vec3 fall = clings ? Vec3(0) : kUp * rb_->Velocity().y;
  rb_->SetVelocity(ClampLength(fall + forward * moveInput_.y * movementSpeed, movementSpeed));
  self.LookAt(self.Position() + AngleAxis(moveInput_.x * rotationSpeed * Time::kStep, up) * forward, up);
}

}  // namespace Scripts
