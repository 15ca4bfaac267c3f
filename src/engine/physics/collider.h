#pragma once

#include <functional>
#include <memory>

#include "engine/base/pose.h"
#include "engine/scene/component.h"

namespace Engine {

class Asset;
class Physics;
class Rigidbody;
struct MeshData;

namespace Sim {
struct Fixture;
struct Shape;
}  // namespace Sim

/// A contact, as one of its two sides sees it.
struct Collision {
  Ref<Collider> collider;  ///< The other side.
  Vec3 point;
  Vec3 normal;            ///< Away from the other side. Zero when the contact ends.
  Vec3 relativeVelocity;  ///< Of the other side, just before the two pushed each other.
};

/// A solid shape or a trigger volume. It belongs to the nearest body at or above its object; without one it
/// is scenery, which code may still move. Trigger and collision calls go to its object and to its body's.
/// A trigger notices solids and other triggers, provided that one of the two has a body; whatever is
/// switched off or destroyed inside it leaves without a call.
class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);

  Collider();
  ~Collider() override;

  Rigidbody* Body() const;

  // The fields of colliders are read when they next move; after a later change, call `Apply`.
  bool isTrigger = false;
  float friction = 0.6f;  ///< A contact has the geometric mean of its two sides'.
  float bounciness = 0;   ///< A contact has the greater of its two sides'.

  void Apply();

 protected:
  /// Gives the shape for a world scale, and its place in the object's own space. False when there is none.
  virtual bool MakeShape(Vec3 scale, Sim::Shape& shape, Pose& place) const = 0;
  bool MakeMeshShape(const std::shared_ptr<const Asset>& source, const MeshData& data, Vec3 scale,
                     Sim::Shape& shape) const;

  /// For a shape of triangles: the asset that they come from, and how to read them on any thread.
  struct TriangleSource {
    std::shared_ptr<const Asset> asset;
    std::function<const MeshData&()> read;
  };
  /// So that physics can cook the triangles of many new colliders at once. `MakeShape` gives the same.
  virtual TriangleSource Triangles() const { return {}; }
  /// Starts cooking `Triangles` already, on a thread of their own.
  void CookSoon() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved(MoveCause cause) override;
  void OnParentChanged() override;
  void OnLayerChanged() override;

 private:
  friend class Physics;
  friend class Rigidbody;

  void Sync();
  /// Leaves the simulation until the next `Sync`, which looks for its body anew.
  void Detach();

  Physics* physics_ = nullptr;
  std::unique_ptr<Sim::Fixture> fixture_;
  bool stale_ = false;
};

}  // namespace Engine
