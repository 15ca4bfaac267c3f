/*
 * Keeps a fixture in the simulation in step with its component. `Apply` only queues the collider
 * in `Physics`, at most once at a time; `Sync` later reads fields, pose and shape together and
 * places the fixture. `Detach` takes the fixture out right away, then queues the collider so that
 * the next `Sync` picks its body anew.
 */
#include "engine/physics/collider.h"

#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sim/convert.h"
#include "engine/physics/sim/simulation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace Engine {
namespace {

Rigidbody* FindBody(const SceneObject& start) {
  for (const SceneObject* object = &start; object; object = object->Parent()) {
    Rigidbody* body = object->Get<Rigidbody>();
    // A body that isn't running is passed over, so the collider joins the next running one further
    // up, or becomes scenery.
    if (body && body->IsRunning()) return body;
  }
  return nullptr;
}

}  // namespace

ENGINE_TYPE(Collider);

void Collider::Describe(Type<Collider>& type) {
  type.Field("isTrigger", &Collider::isTrigger)
      .Field("friction", &Collider::friction)
      .Field("bounciness", &Collider::bounciness);
}

Collider::Collider() : fixture_(std::make_unique<Sim::Fixture>()) { fixture_->owner = this; }

Collider::~Collider() = default;

Rigidbody* Collider::Body() const {
  // While a sync is pending or the fixture has no leaf, its recorded body may be outdated, so the
  // hierarchy is searched instead.
  if (stale_ || !fixture_->leaf) return FindBody(Owner());
  return fixture_->body ? fixture_->body->owner : nullptr;
}

void Collider::Apply() {
  if (stale_ || !physics_) return;
  stale_ = true;
  physics_->staleColliders_.emplace_back(this);
}

void Collider::OnEnable() {
  physics_ = &Physics::Instance();
  Apply();
}

void Collider::OnDisable() { Detach(); }

void Collider::OnMoved(MoveCause) { Apply(); }

void Collider::OnParentChanged() {
  const Rigidbody* current = fixture_->body ? fixture_->body->owner : nullptr;
  if (fixture_->leaf && current != FindBody(Owner())) Detach();
}

void Collider::OnLayerChanged() { Apply(); }

void Collider::Detach() {
  if (!physics_) return;
  physics_->simulation_->Remove(*fixture_);
  fixture_->body = nullptr;
  Apply();
}

void Collider::CookSoon() const {
  TriangleSource source = Triangles();
  if (source.asset) Physics::Instance().CookSoon(std::move(source.asset), std::move(source.read));
}

void Collider::Sync() {
  stale_ = false;
  // `OnDisable` queues the collider too, by way of `Detach`; it then stays out until it is enabled
  // again.
  if (!IsRunning()) return;
  Sim::Simulation& simulation = *physics_->simulation_;
  const Pose world = GetTransform().SteppedPose();
  Sim::Shape shape;
  Pose place;
  if (!MakeShape(world.scale, shape, place)) return simulation.Remove(*fixture_);
  const Pose pose = world.ToWorld(place);
  const Vec3 size = Sim::FromBullet(shape.HalfSize());
  // Returning here leaves the fixture as it last was, with its old place and values.
  if (!IsFinite(pose.position) || !IsFinite(size) || !IsFinite(Vec2(friction, bounciness))) {
    return LogError("{}: the collider has a value that is not finite", Path());
  }

  if (fixture_->isTrigger != isTrigger) simulation.Remove(*fixture_);
  // A fixture that is already placed keeps its body without a climb through the parents, which is
  // why a change of body has to go through `Detach`.
  if (!fixture_->leaf) {
    const Rigidbody* body = FindBody(Owner());
    fixture_->body = body ? body->body_.get() : nullptr;
  }
  fixture_->isTrigger = isTrigger;
  fixture_->friction = std::max(friction, 0.0f);
  fixture_->bounciness = bounciness;
  simulation.SetLayer(*fixture_, Owner().Layer());
  simulation.Place(*fixture_, shape, Sim::ToBullet(pose));
}

bool Collider::MakeMeshShape(const std::shared_ptr<const Asset>& source, const MeshData& data, Vec3 scale,
                             Sim::Shape& shape) const {
  auto triangles = physics_->Cook(source, data);
  if (!triangles) return false;
  shape = Sim::Shape::Mesh(std::move(triangles), Sim::ToBullet(scale));
  return true;
}

}  // namespace Engine
