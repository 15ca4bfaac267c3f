/*
 * Finds the ground with downward raycasts when the object starts, then shifts the object and what
 * it carries by the same offset. Without a hit, nothing moves.
 */
#include "game/world/stand_on_ground.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/type.h"

namespace Scripts::Environment {

ENGINE_TYPE(StandOnGround);

void StandOnGround::Describe(Type<StandOnGround>& type) {
  type.Field("whatIsGround", &StandOnGround::whatIsGround)
      .Field("reach", &StandOnGround::reach)
      .Field("carries", &StandOnGround::carries);
}

void StandOnGround::OnStart() {
  // A cast that starts inside a collider skips it, so one that starts just past its own collider goes
  // through.
  constexpr float kPast = 1e-3f;
  constexpr int kMostOwnHits = 8;
  const Vec3 down(0, -1, 0);
  const Vec3 origin = GetTransform().Position();
  // With the origin at height 10 and a reach of 4, the cast runs from 14 down to 6.
  Ray ray{origin - down * reach, down};
  float length = 2 * reach;
  for (int cast = 0; cast <= kMostOwnHits && length > 0; ++cast) {
    const std::optional<RayHit> hit = Physics::Raycast(ray, length, whatIsGround);
    if (!hit) return;
    if (!hit->collider->GetTransform().IsWithin(GetTransform())) return MoveBy(hit->point - origin);
    // The hit belongs to this object or its children, so the next cast starts just below it, and
    // the remaining length shrinks to keep the same lower end.
    ray.origin = hit->point + down * kPast;
    length -= hit->distance + kPast;
  }
}

void StandOnGround::MoveBy(Vec3 offset) {
  GetTransform().SetPosition(GetTransform().Position() + offset);
  for (const Ref<Transform>& carried : carries) {
    if (carried) carried->SetPosition(carried->Position() + offset);
  }
}

}  // namespace Scripts::Environment
