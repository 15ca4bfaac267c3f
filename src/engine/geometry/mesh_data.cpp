/*
 * Gathers triangles in parallel lists and changes them in place. Vertices go in first, and
 * triangles then refer to them by index. One index triple always goes with one slot, which
 * Append() and AddTriangle() keep in step. Apply() and SmoothNormals() rewrite the vertices
 * without adding any.
 */
#include "engine/geometry/mesh_data.h"

#include <algorithm>
#include <cmath>

namespace Engine {

uint32_t MeshData::AddVertex(Vec3 position, Vec3 normal, Vec2 uv, Vec4 color) {
  positions.push_back(position);
  normals.push_back(normal);
  uvs.push_back(uv);
  colors.push_back(color);
  return static_cast<uint32_t>(positions.size() - 1);
}

void MeshData::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  // The positions are read here, so the corners must exist already. A triangle whose cross product
  // is shorter than 1e-8 is dropped, which lets callers pass quads with corners that coincide.
  const Vec3 area = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
  if (glm::dot(area, area) < 1e-16f) return;
  indices.insert(indices.end(), {a, b, c});
  slots.push_back(0);
}

void MeshData::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void MeshData::Append(const MeshData& other) {
  // Taken before the lists grow: with 10 vertices here, index 2 of the other mesh becomes 12.
  const auto base = static_cast<uint32_t>(positions.size());
  positions.insert(positions.end(), other.positions.begin(), other.positions.end());
  normals.insert(normals.end(), other.normals.begin(), other.normals.end());
  uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
  colors.insert(colors.end(), other.colors.begin(), other.colors.end());
  slots.insert(slots.end(), other.slots.begin(), other.slots.end());
  for (uint32_t index : other.indices) indices.push_back(base + index);
}

void MeshData::Reserve(size_t vertexCount, size_t indexCount) {
  positions.reserve(vertexCount);
  normals.reserve(vertexCount);
  uvs.reserve(vertexCount);
  colors.reserve(vertexCount);
  indices.reserve(indexCount);
  slots.reserve(indexCount / 3);
}

void MeshData::ShrinkToFit() {
  const auto shrink = [](auto&... lists) { (lists.shrink_to_fit(), ...); };
  shrink(positions, normals, uvs, colors, indices, slots);
}

void MeshData::Apply(const Mat4& matrix) {
  // The inverse transpose keeps normals at right angles to the surface under uneven scaling; it
  // needs a matrix without a zero scale.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
  for (Vec3& position : positions) position = Vec3(matrix * Vec4(position, 1));
  for (Vec3& normal : normals) normal = Normalized(normalMatrix * normal * 1000.f);
  // A mirroring matrix turns triangles inside out, so two corners of each are swapped back.
  if (glm::determinant(matrix) > 0) return;
  for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
}

void MeshData::SmoothNormals() {
  std::ranges::fill(normals, Vec3(0));
  for (size_t i = 0; i < indices.size(); i += 3) {
    for (size_t corner = 0; corner < 3; ++corner) {
      const uint32_t at = indices[i + corner];
      const Vec3 u = Normalized(positions[indices[i + (corner + 1) % 3]] - positions[at]);
      const Vec3 v = Normalized(positions[indices[i + (corner + 2) % 3]] - positions[at]);
      // Weighting by angle makes the split of a quad irrelevant: two triangles with 45 degrees
      // each at a corner count as much as one with 90.
      normals[at] += Normalized(glm::cross(u, v)) * std::acos(std::clamp(glm::dot(u, v), -1.f, 1.f));
    }
  }
  // Vertices that no triangle uses, or whose triangles cancel out, point up.
  for (Vec3& normal : normals) normal = normal == Vec3(0) ? Vec3(0, 1, 0) : Normalized(normal);
}

Bounds MeshData::Extent() const {
  if (positions.empty()) return {};
  // Starts from a real vertex, as a default box would draw in the origin.
  Bounds bounds{positions[0], positions[0]};
  for (Vec3 position : positions) bounds.Enclose(position);
  return bounds;
}

}  // namespace Engine
