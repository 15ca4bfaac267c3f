/*
 * Answers geometric questions about a collider: sweeps, nearest points, bounds and mass
 * properties, and builds its Bullet counterpart. Spheres, capsules and boxes share one form, a box
 * of half size `extent` grown by `radius`: a sphere has no extent, a capsule has one along y only,
 * and a box has no radius. A mesh keeps its scale in `extent` instead, so most questions treat it
 * apart.
 */
#include "engine/physics/sim/shape.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/sim/triangle_mesh.h"

namespace Engine::Sim {
namespace {

/// Objects are scaled down to nothing by animations; their shapes must keep a size to divide by.
constexpr double kSmallest = 1e-4;

std::unique_ptr<btCollisionShape> Hull(const TriangleMesh& mesh, const btVector3& scale) {
  auto hull = std::make_unique<btConvexHullShape>();
  hull->setMargin(0.01);
  for (const btVector3& point : mesh.Outline()) hull->addPoint(point * scale, false);
  hull->recalcLocalAabb();
  return hull;
}

}  // namespace

Shape Shape::Sphere(double radius) { return {Kind::Sphere, std::max(radius, kSmallest), {0, 0, 0}, {}}; }

// `extent.y` is half the distance between the centres of the caps: radius 0.5 and height 2 give
// 0.5. A height of no more than twice the radius leaves a ball.
Shape Shape::Capsule(double radius, double height) {
  return {Kind::Capsule, std::max(radius, kSmallest), {0, std::max(height / 2 - radius, 0.0), 0}, {}};
}

Shape Shape::Box(const btVector3& size) {
  btVector3 half = size.absolute() / 2;
  half.setMax({kSmallest, kSmallest, kSmallest});
  return {Kind::Box, 0, half, {}};
}

Shape Shape::Mesh(std::shared_ptr<const TriangleMesh> mesh, const btVector3& scale) {
  // Beyond the smallest size the sign is kept, because a negative scale mirrors the mesh.
  const auto sized = [](double s) { return std::abs(s) < kSmallest ? kSmallest : s; };
  return {Kind::Mesh, 0, {sized(scale.x()), sized(scale.y()), sized(scale.z())}, std::move(mesh)};
}

std::optional<Impact> Shape::Cast(const Sweep& sweep) const {
  if (kind == Kind::Mesh) return mesh->Cast(sweep, extent);
  if (Nearest(sweep.origin, sweep.radius)) return std::nullopt;
  // A sphere is swept as a capsule whose two ends coincide.
  return kind == Kind::Box ? SweepBox(sweep, extent) : SweepCapsule(sweep, -extent, extent, radius);
}

std::optional<btVector3> Shape::Nearest(const btVector3& point, double reach) const {
  if (kind == Kind::Mesh) return mesh->Nearest(point, reach, extent);
  // Spheres and capsules are boxes without thickness, rounded by their radius.
  const btVector3 core = NearestInBox(point, extent);
  const double distance = core.distance(point);
  if (distance > radius + reach) return std::nullopt;
  // For a sphere of radius 1, a point 3 from the centre yields the point a third of the way out. A
  // distance of zero takes the first case, so the division never meets it.
  return distance <= radius ? point : core.lerp(point, radius / distance);
}

btVector3 Shape::Centre() const {
  return kind == Kind::Mesh ? (mesh->Min() + mesh->Max()) / 2 * extent : btVector3(0, 0, 0);
}

btVector3 Shape::HalfSize() const {
  if (kind == Kind::Mesh) return (mesh->Max() - mesh->Min()) / 2 * extent.absolute();
  return extent + btVector3(radius, radius, radius);
}

btDbvtVolume Shape::Bounds(const btTransform& pose) const {
  const btVector3 core = kind == Kind::Mesh ? HalfSize() : extent;
  // The radius is added after turning, since a ball is equally wide at any angle; turned by 45
  // degrees as part of the box, one of radius 1 would get bounds of 1.41.
  return btDbvtVolume::FromCE(pose * Centre(),
                              pose.getBasis().absolute() * core + btVector3(radius, radius, radius));
}

double Shape::Volume() const {
  const btVector3 half = HalfSize();
  const double box = std::max(8 * half.x() * half.y() * half.z(), kSmallest * kSmallest);
  if (kind == Kind::Box || kind == Kind::Mesh) return box;
  return SIMD_PI * radius * radius * (4 * radius / 3 + 2 * extent.y());
}

btVector3 Shape::Inertia() const {
  const btVector3 square = HalfSize() * HalfSize();
  const btVector3 sums(square.y() + square.z(), square.x() + square.z(), square.x() + square.y());
  // Exact for a box and a sphere; the rest pass for something in between.
  return sums / (kind == Kind::Box ? 3 : kind == Kind::Sphere ? 5 : 4);
}

bool Shape::Resembles(const Shape& other) const {
  constexpr double kRounding = 1e-5;
  // The comparisons must let equality pass: a box's radius and a sphere's extent are zero on both
  // sides.
  return kind == other.kind && mesh == other.mesh && std::abs(radius - other.radius) <= kRounding * radius &&
         extent.distance2(other.extent) <= kRounding * kRounding * extent.length2();
}

std::unique_ptr<btCollisionShape> Shape::ToBullet(bool convex) const {
  if (kind == Kind::Sphere) return std::make_unique<btSphereShape>(radius);
  if (kind == Kind::Capsule) return std::make_unique<btCapsuleShape>(radius, 2 * extent.y());
  if (kind == Kind::Box) return std::make_unique<btBoxShape>(extent);
  // Bullet finds no contacts between two triangle meshes, so a mesh that moves has to be convex.
  if (convex) return Hull(*mesh, extent);
  return std::make_unique<btScaledBvhTriangleMeshShape>(mesh->BulletShape(), extent);
}

}  // namespace Engine::Sim
