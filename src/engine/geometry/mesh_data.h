#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry/bounds.h"

namespace Engine {

/// Triangles with their vertices. A triangle a, b, c faces along cross(b - a, c - a).
struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Vec4> colors;  ///< Alpha is 1 - glow.
  std::vector<uint32_t> indices;
  std::vector<uint8_t> slots;  ///< The material slot of each triangle.

  uint32_t AddVertex(Vec3 position, Vec3 normal = Vec3(0), Vec2 uv = Vec2(0), Vec4 color = Vec4(1));
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  /// Two triangles over corners given in order; those without area are left out.
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  void Append(const MeshData& other);
  /// Makes room for so many vertices and indices in all.
  void Reserve(size_t vertexCount, size_t indexCount);
  /// Gives back the room that was kept for growing.
  void ShrinkToFit();

  void Apply(const Mat4& matrix);
  /// Gives each vertex the mean normal of its triangles, weighted by their angles.
  void SmoothNormals();

  Bounds Extent() const;
  size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace Engine
