/*
 * Turns the fields of the concrete colliders into simulation shapes. The sizes are scaled here,
 * while `center` is handed back unscaled, because `Collider::Sync` maps the place through the
 * object's world pose. Mesh and terrain shapes go through the shared cooking of triangles instead,
 * and also offer their source for cooking ahead.
 */
#include "engine/physics/colliders.h"

#include "engine/geometry/mesh.h"
#include "engine/geometry/terrain_data.h"
#include "engine/physics/sim/convert.h"
#include "engine/physics/sim/shape.h"
#include "engine/scene/type.h"

namespace Engine {

ENGINE_TYPE(BoxCollider);
ENGINE_TYPE(SphereCollider);
ENGINE_TYPE(CapsuleCollider);
ENGINE_TYPE(MeshCollider);
ENGINE_TYPE(TerrainCollider);

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Inherit<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

bool BoxCollider::MakeShape(Vec3 scale, Sim::Shape& shape, Pose& place) const {
  shape = Sim::Shape::Box(Sim::ToBullet(size * scale));
  place.position = center;
  return true;
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Inherit<Collider>().Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

bool SphereCollider::MakeShape(Vec3 scale, Sim::Shape& shape, Pose& place) const {
  scale = glm::abs(scale);
  // Mirrored scales count by their size: a radius of 0.5 under a scale of (1, -3, 2) gives 1.5.
  shape = Sim::Shape::Sphere(radius * std::max({scale.x, scale.y, scale.z}));
  place.position = center;
  return true;
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Inherit<Collider>()
      .Field("center", &CapsuleCollider::center)
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight)
      .Field("axis", &CapsuleCollider::axis);
}

void CapsuleCollider::SetHeight(float newHeight) {
  height = newHeight;
  Apply();
}

bool CapsuleCollider::MakeShape(Vec3 scale, Sim::Shape& shape, Pose& place) const {
  scale = glm::abs(scale);
  const int along = static_cast<int>(axis);
  // The two axes across the capsule are found by wrapping around: for Y (1) they are 2 and 0. With
  // a scale of (2, 3, 1), radius 0.5 and height 2, the thickness is 2, so the radius becomes 1 and
  // the height 6.
  const float thickness = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  shape = Sim::Shape::Capsule(radius * thickness, height * scale[along]);
  place.position = center;
  // The shape stands along Y, so a quarter turn lays it along X or Z. Which way it turns doesn't
  // matter, as both ends are alike.
  if (axis != Axis::Y) place.rotation = AngleAxis(90, axis == Axis::X ? kForward : kRight);
  return true;
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
  type.Inherit<Collider>().Field("mesh", &MeshCollider::mesh);
}

bool MeshCollider::MakeShape(Vec3 scale, Sim::Shape& shape, Pose&) const {
  return mesh && MakeMeshShape(mesh, mesh->Data(), scale, shape);
}

Collider::TriangleSource MeshCollider::Triangles() const {
  if (!mesh) return {};
  // The function holds the mesh itself rather than the collider, which may be gone by the time
  // another thread reads it.
  return {mesh, [mesh = mesh]() -> const MeshData& { return mesh->Data(); }};
}

void TerrainCollider::Describe(Type<TerrainCollider>& type) {
  type.Inherit<Collider>().Field(
      "terrain", [](TerrainCollider& self) { return self.terrain; }, &TerrainCollider::SetTerrain);
}

void TerrainCollider::SetTerrain(std::shared_ptr<TerrainData> value) {
  terrain = std::move(value);
  // This only starts the cooking; a collider that is already placed also needs `Apply` to take on
  // the new terrain.
  CookSoon();
}

bool TerrainCollider::MakeShape(Vec3 scale, Sim::Shape& shape, Pose&) const {
  return terrain && MakeMeshShape(terrain, terrain->Surface(), scale, shape);
}

Collider::TriangleSource TerrainCollider::Triangles() const {
  if (!terrain) return {};
  return {terrain, [terrain = terrain]() -> const MeshData& { return terrain->Surface(); }};
}

}  // namespace Engine
