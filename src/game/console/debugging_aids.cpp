/*
 * Gives test levels a body with a fixed velocity, a child that bobs on its object, a button with
 * two small operations, and a frame counter. The components do not use one another. `GooglyBody`
 * and `FPSCounter` carry values from frame to frame, and both leave their sums alone while
 * `Time::Delta()` is zero.
 */
#include "game/console/debugging_aids.h"

#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace Scripts {
namespace Debugging {

ENGINE_TYPE(ConstantVelocity);
ENGINE_TYPE(GooglyBody);
ENGINE_TYPE(QuitButton);

void ConstantVelocity::Describe(Type<ConstantVelocity>& type) {
  type.Field("constantVelocity", &ConstantVelocity::constantVelocity);
}

void ConstantVelocity::OnStart() { rb_ = Owner().Get<Rigidbody>(); }

// Set again at each physics step, so a change made by a collision or by gravity does not build up.
void ConstantVelocity::OnPhysicsStep() { rb_->SetVelocity(constantVelocity); }

void GooglyBody::Describe(Type<GooglyBody>& type) {
  type.Field("body", &GooglyBody::body)
      .Field("speed", &GooglyBody::speed)
      .Field("gravityMultiplier", &GooglyBody::gravityMultiplier)
      .Field("bounciness", &GooglyBody::bounciness);
}

void GooglyBody::OnFrame() {
  constexpr float kTopStop = 0.25f;
  const Vec3 position = GetTransform().Position(), up = GetTransform().Up();
  const Vec3 leftBehind = std::exchange(lastPosition_, position) - position;
  const float seconds = Time::Delta();
  if (seconds == 0) return;

  velocity_ += glm::dot(Physics::Gravity() * gravityMultiplier * seconds + leftBehind / seconds, up);
  Vec3 place = body->LocalPosition();
  place.y += velocity_ * speed * seconds;
  // The stop is in the child's local space, so it moves and turns with the parent.
  if (place.y > kTopStop) {
    place.y = kTopStop;
    velocity_ *= bounciness * (1 - 2 * up.y * up.y);
  }
  body->SetLocalPosition(place);
}

void QuitButton::Describe(Type<QuitButton>& type) {
  type.Operation("QuitGame", &QuitButton::QuitGame).Operation("RandomNumber", &QuitButton::RandomNumber);
}

void QuitButton::QuitGame() { World::Current().Quit(); }

void QuitButton::RandomNumber() {
  Ref(Owner().GetInChildren<Text>())->SetText(std::to_string(Random::Shared().Index(10)));
}

}  // namespace Debugging

ENGINE_TYPE(FPSCounter);

void FPSCounter::OnCreate() { fpsText_ = Owner().Get<Text>(); }

void FPSCounter::OnFrame() {
  // Frames in stopped time belong to no second, and would swell the next figure.
  if (Time::Delta() == 0) return;
  ++count_;
  timer_ -= Time::Delta();
  // The frame that crosses the second is already counted in it.
  if (timer_ >= 0) return;
  // Adds a second instead of setting one, to carry the overshoot: from -0.01 the next count starts
  // at 0.99.
  timer_ += 1;
  fpsText_->SetText(std::to_string(std::exchange(count_, 0)));
}

}  // namespace Scripts
