#pragma once

#include <optional>

#include "engine/geometry/mesh_data.h"
#include "engine/scene/asset.h"

namespace Engine {

/// A shape that renderers and colliders share. It never changes; for another shape make another mesh.
/// Content makes meshes with the subclasses of `Model`.
class Mesh : public Asset {
 public:
  Mesh() = default;
  explicit Mesh(MeshData data) : data_(std::move(data)) { data_->ShrinkToFit(); }

  /// Built on first use, so that a library of models costs only what a scene takes from it.
  const MeshData& Data() const;
  const Bounds& LocalBounds() const;

  /// Its open edges stay as they are at every level of detail, so that it keeps fitting its neighbours.
  bool keepBorders = false;

 private:
  virtual MeshData Build() const { return {}; }

  mutable std::optional<MeshData> data_;
  mutable std::optional<Bounds> bounds_;
};

}  // namespace Engine
