#include "engine/render/mesh_levels.h"

#include <meshoptimizer.h>

#include <array>
#include <map>

namespace Engine {
namespace {

using Indices = std::vector<uint32_t>;

/// A connected part of a mesh. Each is simplified by itself, so that a thin one can be kept from vanishing.
struct Piece {
  size_t slot;
  std::vector<uint32_t> vertices;  ///< Of the mesh.
  std::vector<Vec3> positions;
  std::vector<Vec3> swellings;  ///< The mean normal at each position.
  Indices whole;                ///< Into `vertices`, like `kept`.
  Indices kept;

  float Area(const Indices& indices) const {
    float area = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
      const Vec3 corner = positions[indices[i]];
      area += glm::length(glm::cross(positions[indices[i + 1]] - corner, positions[indices[i + 2]] - corner));
    }
    return area / 2;
  }

  void Simplify(float error, bool keepBorders) {
    const float size = meshopt_simplifyScale(&positions[0].x, positions.size(), sizeof(Vec3));
    const float area = Area(whole);
    if (size < error * 2) kept.clear();
    // The simplifier sees only distances. Swollen along its normals, a thin part has a rim to keep, and
    // a bevel that matters to the shading is large enough to count.
    std::vector<Vec3> swollen = positions;
    for (size_t i = 0; i < swollen.size() && !keepBorders; ++i) swollen[i] += swellings[i] * (error * 3);
    const float scale = meshopt_simplifyScale(&swollen[0].x, swollen.size(), sizeof(Vec3));
    for (int attempt = 0; attempt < 4 && !kept.empty(); ++attempt, error *= 0.4f) {
      Indices result(whole.size());
      result.resize(meshopt_simplify(result.data(), whole.data(), whole.size(), &swollen[0].x, swollen.size(),
                                     sizeof(Vec3), 0, error / scale,
                                     keepBorders ? meshopt_SimplifyLockBorder : 0));
      if (result.size() >= kept.size()) return;
      // A flat part can shrink within its own plane at no error at all.
      const float least = area * (size < error * 12 ? 0.6f : 0.84f);
      if (Area(result) > least) kept = std::move(result);
    }
  }
};

std::vector<Piece> Pieces(const MeshData& data) {
  // Vertices at one place count as one, which keeps the two sides of a crease together.
  Indices group(data.positions.size());
  std::map<std::array<float, 3>, uint32_t> firstAt;
  for (uint32_t i = 0; i < group.size(); ++i) {
    const Vec3& place = data.positions[i];
    group[i] = firstAt.try_emplace({place.x, place.y, place.z}, i).first->second;
  }
  const Indices twin = group;
  std::vector<Vec3> normals(group.size(), Vec3(0));
  for (size_t i = 0; i < group.size(); ++i) normals[twin[i]] += data.normals.at(i);
  const auto root = [&](uint32_t i) {
    while (group[i] != i) i = group[i] = group[group[i]];
    return i;
  };
  for (size_t i = 0; i < data.indices.size(); ++i)
    group[root(data.indices[i])] = root(data.indices[i - i % 3]);

  std::map<std::pair<size_t, uint32_t>, Indices> triangles;
  for (size_t i = 0; i < data.indices.size(); ++i) {
    const size_t slot = i / 3 < data.slots.size() ? data.slots[i / 3] : 0;
    triangles[{slot, root(data.indices[i])}].push_back(data.indices[i]);
  }
  std::vector<Piece> pieces;
  for (const auto& [key, indices] : triangles) {
    Piece piece{key.first, indices};
    std::ranges::sort(piece.vertices);
    piece.vertices.erase(std::unique(piece.vertices.begin(), piece.vertices.end()), piece.vertices.end());
    for (const uint32_t vertex : piece.vertices) {
      piece.positions.push_back(data.positions[vertex]);
      piece.swellings.push_back(Normalized(normals[twin[vertex]]));
    }
    for (const uint32_t index : indices) {
      piece.whole.push_back(std::ranges::lower_bound(piece.vertices, index) - piece.vertices.begin());
    }
    piece.kept = piece.whole;
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace

MeshLevels::MeshLevels(const Mesh& mesh) {
  // Ground is walked on and built on, so it strays little; its flat parts are merged even close up.
  const float size = glm::length(mesh.LocalBounds().Size());
  const std::vector<float> errors =
      mesh.keepBorders ? std::vector{0.01f, 0.04f, 0.1f, 0.2f}
                       : std::vector{0.f, size / 600, size / 280, size / 130, size / 60, size / 28};
  std::vector<Piece> pieces = Pieces(mesh.Data());
  size_t finerCount = 0;
  for (const float error : errors) {
    const size_t start = indices.size();
    Level level{error};
    for (Piece& piece : pieces) {
      if (error > 0) piece.Simplify(error, mesh.keepBorders);
      level.slots.resize(piece.slot + 1, {indices.size(), 0});
      level.slots.back().count += piece.kept.size();
      Indices ordered(piece.kept.size());
      meshopt_optimizeVertexCache(ordered.data(), piece.kept.data(), ordered.size(), piece.vertices.size());
      for (const uint32_t index : ordered) indices.push_back(piece.vertices[index]);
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
