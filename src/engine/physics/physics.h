#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/layers.h"
#include "engine/scene/service.h"

namespace Engine {

class Asset;
class Collider;
class Joint;
class Rigidbody;
class Transform;
struct MeshData;

namespace Sim {
class Simulation;
class TriangleMesh;
struct StepReport;
}  // namespace Sim

/// Where a query met a collider.
struct RayHit {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  Ref<Collider> collider;
  Ref<Transform> transform;  ///< Of the collider's body when it has one, else its own.
};

/// One of the casts of `Physics::SphereCasts`.
struct SphereSweep {
  Ray ray;
  float radius = 0;
  float length = 0;
};

/// Steps the bodies, and answers questions about space. Queries see colliders where the last step or
/// code left them, and never see triggers. Nor do they see what is to be destroyed at the frame's end, so
/// that nothing settles on it at the last moment and is destroyed with it.
class Physics : public Service {
 public:
  static void Describe(Type<Physics>& type);

  Physics();
  ~Physics() override;

  /// Casts skip the colliders that they start inside, and pass through the back of a mesh.
  static std::optional<RayHit> Raycast(const Ray& ray, float length,
                                       LayerMask mask = LayerMask::Everything());
  static std::optional<RayHit> SphereCast(const Ray& ray, float radius, float length,
                                          LayerMask mask = LayerMask::Everything());
  /// Each as `SphereCast` would answer it, for less when they lie close together, as a spider's probes do.
  static std::vector<std::optional<RayHit>> SphereCasts(std::span<const SphereSweep> sweeps,
                                                        LayerMask mask = LayerMask::Everything());
  /// A sweep of length 0: the colliders that reach into the sphere with their nearest points, nearest first.
  static std::vector<RayHit> OverlapSphere(Vec3 centre, float radius,
                                           LayerMask mask = LayerMask::Everything());
  static bool CheckSphere(Vec3 centre, float radius, LayerMask mask = LayerMask::Everything());

  /// Units/s².
  static Vec3 Gravity();
  static void SetGravity(Vec3 gravity);
  /// Whether colliders on two layers collide and set off triggers. At first all do.
  static void SetLayersMeet(int a, int b, bool meet);

 private:
  friend class Collider;
  friend class Joint;
  friend class Rigidbody;

  /// For each layer's name, the layers that it passes through.
  using LayerTable = std::map<std::string, LayerMask>;

  struct CookedMesh {
    std::weak_ptr<const Asset> source;
    std::weak_ptr<const Sim::TriangleMesh> triangles;
  };

  static Physics& Instance();
  void SetPassesThrough(const LayerTable& table);

  void Step();
  /// Brings the simulation up to date with what code has moved or changed.
  void Sync();
  void WritePoses(const Sim::StepReport& report);
  /// The search tree of an asset's triangles, shared by all its colliders. Null when it has none.
  std::shared_ptr<const Sim::TriangleMesh> Cook(const std::shared_ptr<const Asset>& source,
                                                const MeshData& data);
  std::shared_ptr<const Sim::TriangleMesh> Cooked(const Asset& source) const;
  /// Cooks what the stale colliders need, on all cores, and takes what `CookSoon` made. The trees live as
  /// long as what it returns.
  std::vector<std::shared_ptr<const Sim::TriangleMesh>> CookAhead();
  /// Starts cooking an asset's triangles on a thread of its own.
  void CookSoon(std::shared_ptr<const Asset> source, std::function<const MeshData&()> read);

  std::unique_ptr<Sim::Simulation> simulation_;
  LayerTable passesThrough_;
  std::map<const Asset*, CookedMesh> cooked_;
  std::vector<std::pair<std::shared_ptr<const Asset>, std::future<std::shared_ptr<const Sim::TriangleMesh>>>>
      cooking_;
  std::vector<Ref<Rigidbody>> staleBodies_;
  std::vector<Ref<Collider>> staleColliders_;
  std::vector<Ref<Joint>> staleJoints_;
  std::vector<Rigidbody*> unwritten_;  ///< Bodies whose transforms must get the solver's pose.
};

}  // namespace Engine
