#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/sim/sweep.h"

namespace Engine::Sim {

/// A triangle of a mesh at its collider's scale, with its bounds.
struct PatchTriangle {
  Facet facet;
  btVector3 min, max;
};

/// Triangles with their search tree. Colliders of any scale share one, so each query brings its scale.
class TriangleMesh {
 public:
  /// Takes three indices for each triangle, and at least one triangle.
  TriangleMesh(std::vector<btVector3> vertices, std::vector<int> indices);
  TriangleMesh(const TriangleMesh&) = delete;
  TriangleMesh& operator=(const TriangleMesh&) = delete;

  /// The first impact; none when the sphere starts in touch with any triangle.
  std::optional<Impact> Cast(Sweep sweep, const btVector3& scale) const;
  /// The triangles that sweeps within a box may meet, in the order in which `Cast` meets them. The box and
  /// the triangles are at `scale`.
  void Gather(const btVector3& min, const btVector3& max, const btVector3& scale,
              std::vector<PatchTriangle>& patch) const;
  /// What `Cast` gives a sweep that lies within the box that `patch` was gathered for. Many sweeps in one
  /// place thus search the tree once, and each then looks only at the triangles near it.
  /// `edgesLeft` is room to work in.
  static std::optional<Impact> Cast(Sweep sweep, std::span<const PatchTriangle> patch,
                                    std::vector<std::pair<size_t, Beside>>& edgesLeft);
  /// The nearest point of the surface, when there is one within `reach`.
  std::optional<btVector3> Nearest(const btVector3& point, double reach, const btVector3& scale) const;

  btVector3 Min() const { return shape_->getLocalAabbMin(); }
  btVector3 Max() const { return shape_->getLocalAabbMax(); }
  btBvhTriangleMeshShape* BulletShape() const { return shape_.get(); }
  /// A few dozen outermost vertices, which outline the convex hull.
  std::vector<btVector3> Outline() const;

 private:
  Triangle TriangleAt(int index, const btVector3& scale) const;

  std::vector<btVector3> vertices_;
  std::vector<int> indices_;
  btTriangleIndexVertexArray array_;
  std::unique_ptr<btBvhTriangleMeshShape> shape_;
};

}  // namespace Engine::Sim
