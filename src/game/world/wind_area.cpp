/*
 * Keeps a list of the bodies inside a trigger and pushes them along the area's up direction on
 * each physics step. The trigger calls add and remove entries, and the step itself drops bodies
 * that are gone or no longer running before it applies any force.
 */
#include "game/world/wind_area.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/type.h"

namespace Scripts {

ENGINE_TYPE(WindArea);

void WindArea::Describe(Type<WindArea>& type) {
  type.Field("forceMagnitude", &WindArea::forceMagnitude)
      .Field("maxVelocity", &WindArea::maxVelocity)
      .Field("playerMultiplier", &WindArea::playerMultiplier)
      .Field("windParticleSystem", &WindArea::windParticleSystem);
}

void WindArea::OnStart() {
  windParticleSystem->GetTransform().SetLocalPosition(Vec3(0));
  StartSequence(SetParticleSystemPositionCoroutine());
  if (auto* outline = Owner().Get<MeshRenderer>()) outline->SetEnabled(false);
}

Sequence WindArea::SetParticleSystemPositionCoroutine() {
  co_await Seconds(0.1f);
  windParticleSystem->GetTransform().SetLocalPosition({0, -0.8f, 0});
}

void WindArea::OnTriggerEnter(Collider& other) {
  Rigidbody* body = other.Body();
  // A body with several colliders enters once for each of them, but must be listed once or it
  // would be pushed repeatedly.
  if (body && std::ranges::count(rigidbodies_, body, &Ref<Rigidbody>::Get) == 0)
    rigidbodies_.emplace_back(body);
}

void WindArea::OnTriggerExit(Collider& other) { std::erase(rigidbodies_, other.Body()); }

void WindArea::OnPhysicsStep() {
  // What is destroyed or switched off in here leaves without a call.
  std::erase_if(rigidbodies_, [](const Rigidbody* body) { return !body || !body->IsRunning(); });

  const Transform& area = GetTransform();
  for (Rigidbody* body : rigidbodies_) {
    if (body->IsKinematic()) continue;
    // The factor is 1 under unscaled parents; a local scale of 3 and a world scale of 6 make it
    // 0.5. Falling bodies give a negative value and are still pushed.
    const float rising = area.DirectionToLocal(body->Velocity()).y * (area.LocalScale().y / area.Scale().y);
    if (rising >= maxVelocity) continue;
    const float magnitude = forceMagnitude * (body->Owner().HasTag("Player") ? playerMultiplier : 1);
    body->AddForce(area.Up() * magnitude * Time::kStep);
  }
}

}  // namespace Scripts
