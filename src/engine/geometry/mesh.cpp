#include "engine/geometry/mesh.h"

#include "engine/scene/type.h"

namespace Engine {

ENGINE_TYPE(Mesh);

const MeshData& Mesh::Data() const {
  if (!data_) data_.emplace(Build()).ShrinkToFit();
  return *data_;
}

const Bounds& Mesh::LocalBounds() const {
  if (!bounds_) bounds_ = Data().Extent();
  return *bounds_;
}

}  // namespace Engine
