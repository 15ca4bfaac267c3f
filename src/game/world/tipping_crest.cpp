/*
 * Gives a dynamic body that rests on the leaf's ridge a minimum speed toward the side its centre
 * is on. The contact point and the centre must both reach crest height, so touches lower on the
 * leaf do nothing.
 */
#include "game/world/tipping_crest.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type.h"

namespace Scripts::Puzzles {

ENGINE_TYPE(TippingCrest);

void TippingCrest::Describe(Type<TippingCrest>& type) {
  type.Field("crest", &TippingCrest::crest).Field("push", &TippingCrest::push);
}

void TippingCrest::OnCollisionStay(const Collision& collision) {
  Rigidbody* body = collision.collider ? collision.collider->Body() : nullptr;
  if (!body || body->IsKinematic()) return;
  const Transform& leaf = GetTransform();
  const Vec3 centre = leaf.PointToLocal(body->Position());
  if (leaf.PointToLocal(collision.point).y < crest || centre.y < crest) return;
  // One balanced exactly on the ridge goes forward.
  const Vec3 across = leaf.Forward() * (centre.z < 0 ? -1.0f : 1.0f);
  const float speed = glm::dot(body->Velocity(), across);
  // Adds only what is lacking: at speed 1 with a push of 3 it adds 2, and a faster body is left
  // alone.
  if (speed < push) body->SetVelocity(body->Velocity() + across * (push - speed));
}

}  // namespace Scripts::Puzzles
