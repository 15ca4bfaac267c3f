#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>

#include "engine/physics/sim/sweep.h"

namespace Engine::Sim {

class TriangleMesh;

/// A collider's geometry at its final size, in its own frame.
struct Shape {
  enum class Kind { Sphere, Capsule, Box, Mesh };

  static Shape Sphere(double radius);
  /// Lies along y; `height` includes the caps.
  static Shape Capsule(double radius, double height);
  static Shape Box(const btVector3& size);
  static Shape Mesh(std::shared_ptr<const TriangleMesh> mesh, const btVector3& scale);

  /// The first impact; none when the sphere starts inside.
  std::optional<Impact> Cast(const Sweep& sweep) const;
  /// The nearest point (`point` itself when it lies in a solid), if that is within `reach`.
  std::optional<btVector3> Nearest(const btVector3& point, double reach) const;

  btVector3 Centre() const;
  btVector3 HalfSize() const;
  btDbvtVolume Bounds(const btTransform& pose) const;
  double Volume() const;
  /// Moments of inertia about the centre, for a mass of 1.
  btVector3 Inertia() const;
  /// Equal but for rounding.
  bool Resembles(const Shape& other) const;
  /// The shape that Bullet finds contacts with. `convex` swaps a mesh for its hull.
  std::unique_ptr<btCollisionShape> ToBullet(bool convex) const;

  Kind kind = Kind::Sphere;
  double radius = 0;
  btVector3 extent{0, 0, 0};  ///< A box's half size, the top of a capsule's axis, or a mesh's scale.
  std::shared_ptr<const TriangleMesh> mesh;
};

}  // namespace Engine::Sim
