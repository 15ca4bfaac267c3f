/*
 * Ties the scene's bodies, colliders and joints to the simulation. Changed components wait in
 * stale lists; `Sync` brings bodies and then colliders up to date, at the start of a step and also
 * before a query searches the tree, so that queries see changes made since the last step. `Step`
 * goes on to sync the joints, run the simulation, write the poses back and send the calls.
 * Triangles may be cooked on other threads, and `cooked_` remembers them without keeping them
 * alive.
 */
#include "engine/physics/physics.h"

#include <set>

#include "engine/base/error.h"
#include "engine/base/parallel.h"
#include "engine/base/prefetch.h"
#include "engine/geometry/mesh_data.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/notifications.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sim/convert.h"
#include "engine/physics/sim/simulation.h"
#include "engine/physics/sim/triangle_mesh.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {

using Sim::FromBullet;
using Sim::ToBullet;

namespace {

RayHit MakeHit(const Sim::Fixture& fixture, const Sim::Impact& impact) {
  // A hit reports the transform of the body, if there is one, so a collider on a child object
  // leads to the object that moves as a whole.
  Transform& transform = fixture.body ? fixture.body->owner->GetTransform() : fixture.owner->GetTransform();
  return {FromBullet(impact.point), FromBullet(impact.normal), static_cast<float>(impact.distance),
          fixture.owner, transform};
}

// An object is on its way out as soon as one of its parents is, although its fixture may still be
// in the tree.
bool IsDoomed(const SceneObject* object) {
  while (object && !object->IsDoomed()) object = object->Parent();
  return object != nullptr;
}

auto SolidsOn(LayerMask mask) {
  return [mask](const Sim::Fixture& fixture) {
    return !fixture.isTrigger && mask.Contains(fixture.layer) && !IsDoomed(&fixture.owner->Owner());
  };
}

std::optional<Sim::Sweep> ToSweep(const SphereSweep& sweep) {
  constexpr float kFarthest = 1e5f;
  const auto& [ray, radius, length] = sweep;
  if (!IsFinite(ray.origin) || !IsFinite(ray.direction) || IsZero(ray.direction)) return std::nullopt;
  // Written as a negated test so that a NaN radius or length fails as well. A radius of 0 passes
  // and makes the sweep a ray, and an infinite length passes too, to be capped below.
  if (!(radius >= 0 && radius < kFarthest && length > 0)) return std::nullopt;
  return Sim::Sweep{ToBullet(ray.origin), ToBullet(ray.direction).normalized(), radius,
                    std::min(length, kFarthest)};
}

// Runs on several threads at once, so it touches nothing but its argument and what it builds.
std::shared_ptr<const Sim::TriangleMesh> Triangulate(const MeshData& data) {
  std::vector<btVector3> vertices;
  vertices.reserve(data.positions.size());
  for (const Vec3& position : data.positions) vertices.push_back(ToBullet(position));
  return std::make_shared<const Sim::TriangleMesh>(
      std::move(vertices), std::vector<int>(data.indices.begin(), data.indices.end()));
}

}  // namespace

ENGINE_TYPE(Physics);

void Physics::Describe(Type<Physics>& type) {
  type.Field(
          "gravity", [](Physics&) { return Gravity(); }, [](Physics&, Vec3 gravity) { SetGravity(gravity); })
      .Field("passesThrough", &Physics::passesThrough_, &Physics::SetPassesThrough);
}

Physics::Physics() : simulation_(std::make_unique<Sim::Simulation>()) {
  simulation_->gravity = {0, -9.81, 0};
  World::Current().At(Phase::Physics).Add(this, &Physics::Step);
}

Physics::~Physics() = default;

Physics& Physics::Instance() { return World::Current().Get<Physics>(); }

Vec3 Physics::Gravity() { return FromBullet(Instance().simulation_->gravity); }

void Physics::SetGravity(Vec3 gravity) {
  if (!IsFinite(gravity)) throw Error("gravity is not finite");
  Instance().simulation_->gravity = ToBullet(gravity);
}

void Physics::SetLayersMeet(int a, int b, bool meet) {
  // A pair is stored in the rows of both layers, which have to agree: keeping 3 and 5 apart clears
  // 5 in row 3 and 3 in row 5. `at` throws for a layer outside the table.
  const auto set = [meet](uint32_t& row, int layer) {
    row = meet ? row | LayerMask::Of(layer).bits : row & ~LayerMask::Of(layer).bits;
  };
  set(Instance().simulation_->layersMet.at(a), b);
  set(Instance().simulation_->layersMet.at(b), a);
}

void Physics::SetPassesThrough(const LayerTable& table) {
  passesThrough_ = table;
  // Starts again from all layers meeting, which also forgets earlier calls of `SetLayersMeet`.
  simulation_->layersMet.fill(LayerMask::Everything().bits);
  for (const auto& [name, mask] : table) {
    for (int other = 0; other < Layers::kCount; ++other) {
      if (mask.Contains(other)) SetLayersMeet(Layers::Named(name), other, false);
    }
  }
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, LayerMask mask) {
  return SphereCast(ray, 0, length, mask);
}

std::optional<RayHit> Physics::SphereCast(const Ray& ray, float radius, float length, LayerMask mask) {
  const std::optional<Sim::Sweep> sweep = ToSweep({ray, radius, length});
  if (!sweep) return std::nullopt;
  Physics& physics = Instance();
  physics.Sync();
  const auto impact = physics.simulation_->Tree().Cast(*sweep, SolidsOn(mask));
  if (!impact) return std::nullopt;
  return MakeHit(*impact->fixture, *impact);
}

std::vector<std::optional<RayHit>> Physics::SphereCasts(std::span<const SphereSweep> sweeps, LayerMask mask) {
  std::vector<Sim::Sweep> cast;
  std::vector<size_t> from;  // Where each cast sweep stands in `sweeps`.
  cast.reserve(sweeps.size());
  from.reserve(sweeps.size());
  for (size_t i = 0; i < sweeps.size(); ++i) {
    if (const std::optional<Sim::Sweep> sweep = ToSweep(sweeps[i])) {
      cast.push_back(*sweep);
      // Unusable sweeps are left out of the cast but keep their empty result. If the second of
      // three is unusable, `from` is {0, 2}, and the second impact lands in `hits[2]`.
      from.push_back(i);
    }
  }
  std::vector<std::optional<RayHit>> hits(sweeps.size());
  if (cast.empty()) return hits;
  Physics& physics = Instance();
  // One sync serves the whole batch, and none is made when there is nothing to cast.
  physics.Sync();
  const auto impacts = physics.simulation_->Tree().CastAll(cast, SolidsOn(mask));
  for (size_t k = 0; k < impacts.size(); ++k) {
    if (impacts[k]) hits[from[k]] = MakeHit(*impacts[k]->fixture, *impacts[k]);
  }
  return hits;
}

std::vector<RayHit> Physics::OverlapSphere(Vec3 centre, float radius, LayerMask mask) {
  if (!IsFinite(Vec4(centre, radius)) || radius < 0) return {};
  Physics& physics = Instance();
  physics.Sync();
  std::vector<RayHit> hits;
  const btVector3 point = ToBullet(centre);
  const btDbvtVolume bounds = btDbvtVolume::FromCR(point, radius);
  for (const Sim::Fixture* fixture : physics.simulation_->Tree().Near(bounds, SolidsOn(mask))) {
    // The tree compares only bounds, so the true nearest point decides whether the fixture is
    // within the radius.
    const std::optional<btVector3> nearest = fixture->Nearest(point, radius);
    if (!nearest) continue;
    // Points from the surface toward the centre of the sphere.
    const btVector3 normal = ToBullet(Normalized(FromBullet(point - *nearest)));
    hits.push_back(MakeHit(*fixture, {point.distance(*nearest), *nearest, normal}));
  }
  // The nearest comes first, and equal distances keep the order in which the tree gave them.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

bool Physics::CheckSphere(Vec3 centre, float radius, LayerMask mask) {
  return !OverlapSphere(centre, radius, mask).empty();
}

void Physics::Step() {
  // Bodies have to be in order before the joints, which link to them.
  Sync();
  for (const Ref<Joint>& joint : staleJoints_) {
    // A joint's `Sync` throws when its object has no body or its values are unsound, so it runs
    // guarded.
    if (joint) Guarded(joint, [&] { joint->Sync(); });
  }
  staleJoints_.clear();

  const Sim::StepReport& report = simulation_->Step(Time::kStep);
  const Notifications notifications(report);
  // Written before the calls go out, so that receivers find the transforms as this step left them.
  WritePoses(report);
  notifications.Deliver();
}

void Physics::Sync() {
  // Bodies go first, because a collider's `Sync` attaches its fixture to what they hold.
  for (const Ref<Rigidbody>& body : staleBodies_) {
    if (body) body->Sync();
  }
  staleBodies_.clear();
  // Holds the fresh triangles until the colliders below have taken them into their shapes.
  // `cooked_` has only weak pointers, so without this variable they would be freed at once and
  // cooked again.
  const auto cooked = CookAhead();
  for (size_t i = 0; i < staleColliders_.size(); ++i) {
    // Prefetching goes in stages: the collider itself far ahead, then what it points to, then what
    // those point to, because a stage reads pointers that the one before has fetched. It affects
    // speed, not results.
    Prefetch(Peek(staleColliders_, i + kFarAhead));
    if (const Collider* next = Peek(staleColliders_, i + kAhead)) {
      Prefetch(&next->GetTransform());
      Prefetch(&next->Owner());
      Prefetch(next->fixture_.get());
    }
    if (const Collider* next = Peek(staleColliders_, i + kJustAhead)) {
      Prefetch(next->GetTransform().Parent());
      Prefetch(next->fixture_->leaf);
    }
    if (staleColliders_[i]) staleColliders_[i]->Sync();
  }
  staleColliders_.clear();
}

// The list grows on the way: a dynamic body that is dragged along by its parent asks to be put back.
void Physics::WritePoses(const Sim::StepReport& report) {
  for (const Sim::Body* body : report.moved) body->owner->QueueWrite();
  // Counts by index and asks for the size anew each time, so that entries added during the loop
  // are written too.
  for (size_t i = 0; i < unwritten_.size(); ++i) {
    if (const Rigidbody* next = Peek(unwritten_, i + kAhead)) {
      Prefetch(next->body_.get());
      Prefetch(&next->GetTransform());
      Prefetch(&next->Owner());
    }
    if (const Rigidbody* next = Peek(unwritten_, i + kJustAhead)) Prefetch(next->GetTransform().Parent());
    unwritten_[i]->WritePose();
  }
  unwritten_.clear();
}

std::shared_ptr<const Sim::TriangleMesh> Physics::Cooked(const Asset& source) const {
  const auto known = cooked_.find(&source);
  // The key is a bare address, which a new asset may get after the old one is gone. The expired
  // source tells the two apart, so that the new asset isn't given the old one's triangles.
  if (known == cooked_.end() || known->second.source.expired()) return nullptr;
  return known->second.triangles.lock();
}

std::shared_ptr<const Sim::TriangleMesh> Physics::Cook(const std::shared_ptr<const Asset>& source,
                                                       const MeshData& data) {
  // A mesh without triangles has no shape, and its collider leaves the simulation.
  if (data.indices.empty()) return nullptr;
  if (auto triangles = Cooked(*source)) return triangles;
  // Entries whose triangles no shape uses any more are dropped here, which keeps the table from
  // growing with old assets.
  std::erase_if(cooked_, [](const auto& entry) { return entry.second.triangles.expired(); });
  auto triangles = Triangulate(data);
  cooked_[source.get()] = {source, triangles};
  return triangles;
}

void Physics::CookSoon(std::shared_ptr<const Asset> source, std::function<const MeshData&()> read) {
  const auto same = [&](const auto& job) { return job.first == source; };
  // A second request for an asset that is cooked or still cooking does nothing.
  if (Cooked(*source) || std::ranges::any_of(cooking_, same)) return;
  cooking_.emplace_back(source, std::async(std::launch::async, [read = std::move(read)] {
                          const MeshData& data = read();
                          return data.indices.empty() ? nullptr : Triangulate(data);
                        }));
}

std::vector<std::shared_ptr<const Sim::TriangleMesh>> Physics::CookAhead() {
  std::vector<std::shared_ptr<const Sim::TriangleMesh>> taken;
  for (auto& [source, triangles] : std::exchange(cooking_, {})) {
    try {
      // Waits for a job that is still running, and throws here whatever its thread threw.
      taken.push_back(triangles.get());
      if (taken.back()) cooked_[source.get()] = {source, taken.back()};
    } catch (const std::exception&) {
      // Bad content, which the collider's own `Sync` reports.
    }
  }
  std::vector<Collider::TriangleSource> sources;
  std::set<const Asset*> listed;
  for (const Ref<Collider>& collider : staleColliders_) {
    if (!collider || !collider->IsRunning()) continue;
    Collider::TriangleSource source = collider->Triangles();
    // The triangles just taken already count as cooked. `listed` makes sure that a mesh shared by
    // fifty colliders is cooked once.
    if (source.asset && !Cooked(*source.asset) && listed.insert(source.asset.get()).second) {
      sources.push_back(std::move(source));
    }
  }
  std::vector<std::shared_ptr<const Sim::TriangleMesh>> cooked(sources.size());
  // A single source gains nothing from being spread over threads, so its collider cooks it in its
  // own `Sync`.
  if (sources.size() < 2) return taken;
  ParallelFor(sources.size(), [&](size_t i) {
    try {
      const MeshData& data = sources[i].read();
      // The threads write to separate slots and leave `cooked_` alone; it is filled afterwards, on
      // this thread.
      if (!data.indices.empty()) cooked[i] = Triangulate(data);
    } catch (const std::exception&) {
      // Bad content: the collider's own `Sync` meets the failure again, and reports it with its path.
    }
  });
  std::erase_if(cooked_, [](const auto& entry) { return entry.second.triangles.expired(); });
  for (size_t i = 0; i < sources.size(); ++i) {
    if (cooked[i]) cooked_[sources[i].asset.get()] = {sources[i].asset, cooked[i]};
  }
  taken.insert(taken.end(), cooked.begin(), cooked.end());
  return taken;
}

}  // namespace Engine
