#pragma once

#include <vector>

#include "engine/geometry/mesh.h"

namespace Engine {

/// A mesh at several levels of detail, all over the same vertices.
struct MeshLevels {
  struct Range {
    size_t first = 0;
    size_t count = 0;
  };
  struct Level {
    float error;               ///< How far it strays from the mesh, in the mesh's units.
    std::vector<Range> slots;  ///< Where each material slot's triangles lie in `indices`.
  };

  MeshLevels() = default;
  explicit MeshLevels(const Mesh& mesh);

  /// The coarsest level that strays no further than this.
  const Level& Within(float error) const;

  std::vector<uint32_t> indices;
  std::vector<Level> levels;  ///< Finest first.
};

}  // namespace Engine
