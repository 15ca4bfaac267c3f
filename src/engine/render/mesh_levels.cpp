#include "engine/render/mesh_levels.h"

#include <meshoptimizer.h>

namespace Engine {
namespace {

using Indices = std::vector<uint32_t>;

constexpr size_t kNotWorthSimplifying = 24 * 3;

std::vector<Indices> BySlot(const MeshData& data) {
  std::vector<Indices> slots(1);
  for (size_t triangle = 0; triangle < data.TriangleCount(); ++triangle) {
    const size_t slot = triangle < data.slots.size() ? data.slots[triangle] : 0;
    if (slot >= slots.size()) slots.resize(slot + 1);
    const uint32_t* corners = &data.indices[triangle * 3];
    slots[slot].insert(slots[slot].end(), corners, corners + 3);
  }
  return slots;
}

Indices Simplified(const Mesh& mesh, const Indices& source, float error) {
  if (source.size() <= kNotWorthSimplifying) return source;
  const std::vector<Vec3>& positions = mesh.Data().positions;
  const float scale = meshopt_simplifyScale(&positions[0].x, positions.size(), sizeof(Vec3));
  Indices result(source.size());
  result.resize(meshopt_simplify(result.data(), source.data(), source.size(), &positions[0].x,
                                 positions.size(), sizeof(Vec3), kNotWorthSimplifying, error / scale,
                                 mesh.keepBorders ? meshopt_SimplifyLockBorder : 0));
  return result;
}

}  // namespace

MeshLevels::MeshLevels(const Mesh& mesh) {
  // Ground is walked on and built on, so it strays little; its flat parts are merged even close up.
  const float size = glm::length(mesh.LocalBounds().Size());
  const std::vector<float> errors =
      mesh.keepBorders ? std::vector{0.01f, 0.04f, 0.1f, 0.2f}
                       : std::vector{0.f, size / 600, size / 300, size / 150, size / 70, size / 30};
  const std::vector<Indices> source = BySlot(mesh.Data());
  size_t finerCount = 0;
  for (const float error : errors) {
    const size_t start = indices.size();
    Level level{error};
    for (const Indices& slot : source) {
      Indices kept = error > 0 ? Simplified(mesh, slot, error) : slot;
      meshopt_optimizeVertexCache(kept.data(), kept.data(), kept.size(), mesh.Data().positions.size());
      level.slots.push_back({indices.size(), kept.size()});
      indices.insert(indices.end(), kept.begin(), kept.end());
    }
    // Each level in use costs a draw call, so it has to save enough.
    const size_t count = indices.size() - start;
    if (!levels.empty() && count * 10 > finerCount * 7) {
      indices.resize(start);
      continue;
    }
    finerCount = count;
    levels.push_back(std::move(level));
  }
}

const MeshLevels::Level& MeshLevels::Within(float error) const {
  size_t level = 0;
  while (level + 1 < levels.size() && levels[level + 1].error <= error) ++level;
  return levels[level];
}

}  // namespace Engine
