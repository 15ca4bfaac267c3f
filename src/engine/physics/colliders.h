// The shapes of colliders. Their sizes are in the object's own space, and grow with its scale.
#pragma once

#include "engine/physics/collider.h"

namespace Engine {

class Mesh;
class TerrainData;

class BoxCollider : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);

  Vec3 center{0};
  Vec3 size{1};

 private:
  bool MakeShape(Vec3 scale, Sim::Shape& shape, Pose& place) const override;
};

/// Stays round under an uneven scale, by taking the largest.
class SphereCollider : public Collider {
 public:
  static void Describe(Type<SphereCollider>& type);

  Vec3 center{0};
  float radius = 0.5f;

 private:
  bool MakeShape(Vec3 scale, Sim::Shape& shape, Pose& place) const override;
};

class CapsuleCollider : public Collider {
 public:
  enum class Axis { X, Y, Z };

  static void Describe(Type<CapsuleCollider>& type);

  void SetHeight(float newHeight);

  Vec3 center{0};
  float radius = 0.5f;
  float height = 2;  ///< From tip to tip.
  Axis axis = Axis::Y;

 private:
  bool MakeShape(Vec3 scale, Sim::Shape& shape, Pose& place) const override;
};

/// Queries see its triangles. On a dynamic body it collides as their convex hull.
class MeshCollider : public Collider {
 public:
  static void Describe(Type<MeshCollider>& type);

  std::shared_ptr<Mesh> mesh;

 private:
  bool MakeShape(Vec3 scale, Sim::Shape& shape, Pose& place) const override;
  TriangleSource Triangles() const override;
};

class TerrainCollider : public Collider {
 public:
  static void Describe(Type<TerrainCollider>& type);

  /// Also starts cooking the terrain's triangles on a thread of their own: of all shapes they take longest,
  /// and the first query wants them.
  void SetTerrain(std::shared_ptr<TerrainData> value);

  std::shared_ptr<TerrainData> terrain;

 private:
  bool MakeShape(Vec3 scale, Sim::Shape& shape, Pose& place) const override;
  TriangleSource Triangles() const override;
};

}  // namespace Engine
