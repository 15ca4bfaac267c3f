#pragma once

#include <mutex>
#include <optional>

#include "engine/geometry/mesh_data.h"
#include "engine/scene/asset.h"

namespace Engine {

/// A shape that renderers and colliders share. It never changes; for another shape make another mesh.
/// Content makes meshes with the subclasses of `Model`.
class Mesh : public Asset {
 public:
  Mesh() = default;
  explicit Mesh(MeshData data);

  /// Built on first use, so that a library of models costs only what a scene takes from it. Threads may ask
  /// at once: the first builds, and the others wait for it.
  const MeshData& Data() const;
  const Bounds& LocalBounds() const;

  /// Its open edges stay as they are at every level of detail, so that it keeps fitting its neighbours.
  bool keepBorders = false;

 private:
  virtual MeshData Build() const { return {}; }

  mutable std::once_flag built_;
  mutable std::once_flag measured_;
  mutable MeshData data_;
  mutable Bounds bounds_;
};

}  // namespace Engine
