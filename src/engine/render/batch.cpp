/*
 * Gathers triangles in one shared vertex and index list, and notes in runs which stretch of
 * indices is drawn with which state.
 */
#include "engine/render/batch.h"

namespace Engine {

void Batch::Add(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices,
                const BatchState& state) {
  if (indices.empty()) return;
  if (runs_.empty() || runs_.back().state != state) runs_.push_back({state, indices_.size(), 0});
  runs_.back().indexCount += indices.size();
  // Taken before the vertices are appended: with 4 already held, the caller's 0, 1, 2 become 4, 5,
  // 6.
  const auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (const uint32_t index : indices) indices_.push_back(base + index);
}

void Batch::AddQuad(const std::array<BatchVertex, 4>& corners, const BatchState& state) {
  static constexpr uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
  Add(corners, kIndices, state);
}

void Batch::Clear() {
  vertices_.clear();
  indices_.clear();
  runs_.clear();
}

}  // namespace Engine
