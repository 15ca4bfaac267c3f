/*
 * Computes a mesh's triangles and bounds on demand and keeps them.
 */
#include "engine/geometry/mesh.h"

#include "engine/scene/type.h"

namespace Engine {

ENGINE_TYPE(Mesh);

Mesh::Mesh(MeshData data) : data_(std::move(data)) {
  data_.ShrinkToFit();
  // Spends the flag, so that Data() does not overwrite the given triangles with Build().
  std::call_once(built_, [] {});
}

const MeshData& Mesh::Data() const {
  std::call_once(built_, [this] {
    data_ = Build();
    data_.ShrinkToFit();
  });
  return data_;
}

const Bounds& Mesh::LocalBounds() const {
  std::call_once(measured_, [this] { bounds_ = Data().Extent(); });
  return bounds_;
}

}  // namespace Engine
