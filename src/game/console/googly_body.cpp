/*
 * Moves `body` along its local y: each frame `OnFrame` turns gravity and the object's own movement
 * into a change of `velocity_`, and shifts the child by it.
 */
#include "engine/physics/physics.h"
#include "engine/scene/type.h"
#include "game/core/script.h"

namespace Scripts::Debugging {

/// Lets a child slide along the object's up: it falls, lags behind the object, and bounces off a top stop.
class GooglyBody : public Component {
 public:
  static void Describe(Type<GooglyBody>& type);

  Ref<Transform> body;
  float speed = 1;
  float gravityMultiplier = 1;
  float bounciness = 0.4f;

 private:
  void OnStart() override { lastPosition_ = GetTransform().Position(); }
  void OnFrame() override;

  float velocity_ = 0;  ///< Along the object's up.
  Vec3 lastPosition_{0};
};
ENGINE_TYPE(GooglyBody);

void GooglyBody::Describe(Type<GooglyBody>& type) {
  type.Field("body", &GooglyBody::body)
      .Field("speed", &GooglyBody::speed)
      .Field("gravityMultiplier", &GooglyBody::gravityMultiplier)
      .Field("bounciness", &GooglyBody::bounciness);
}

void GooglyBody::OnFrame() {
  constexpr float kTopStop = 0.25f;
  const Vec3 position = GetTransform().Position(), up = GetTransform().Up();
  // Old position minus new. It is taken before the check for stopped time, so a move made
  // meanwhile does not count as speed later.
  const Vec3 leftBehind = std::exchange(lastPosition_, position) - position;
  const float seconds = Time::Delta();
  if (seconds == 0) return;

  // An object that rises 0.1 in 0.02 seconds adds -5, so the child lags behind.
  velocity_ += glm::dot(Physics::Gravity() * gravityMultiplier * seconds + leftBehind / seconds, up);
  Vec3 place = body->LocalPosition();
  place.y += velocity_ * speed * seconds;
  if (place.y > kTopStop) {
    place.y = kTopStop;
    // Upright, `up.y` is 1 and the bracket -1: with a bounciness of 0.4, a speed of 2 becomes
    // -0.8.
    velocity_ *= bounciness * (1 - 2 * up.y * up.y);
  }
  body->SetLocalPosition(place);
}

}  // namespace Scripts::Debugging
