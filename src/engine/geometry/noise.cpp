/*
 * Hashes grid corners into repeatable numbers and blends between them; the 3D form mixes two 2D
 * layers along y.
 */
#include "engine/geometry/noise.h"

namespace Engine {
namespace {

float Lattice(uint32_t x, uint32_t y, uint32_t seed) {
  uint32_t h = x * 0x8da6b343u + y * 0xd8163841u + seed * 0xcb1ab31fu + 0x9e3779b9u;
  h = (h ^ (h >> 16)) * 0x7feb352du;
  h = (h ^ (h >> 15)) * 0x846ca68bu;
  // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
  return static_cast<float>((h ^ (h >> 16)) >> 8) / 16777216.f;
}

}  // namespace

float HashToUnit(int index, int seed) { return Lattice(index, 0, seed); }

float Noise(Vec2 point, int seed) {
  // Floor keeps cells even across zero: -0.3 lies in cell -1 at 0.7.
  const glm::ivec2 cell(glm::floor(point));
  const Vec2 t = glm::smoothstep(0.f, 1.f, point - Vec2(cell));
  const float near = glm::mix(Lattice(cell.x, cell.y, seed), Lattice(cell.x + 1, cell.y, seed), t.x);
  const float far = glm::mix(Lattice(cell.x, cell.y + 1, seed), Lattice(cell.x + 1, cell.y + 1, seed), t.x);
  return glm::mix(near, far, t.y) * 2 - 1;
}

float Noise(Vec3 point, int seed) {
  const int layer = static_cast<int>(glm::floor(point.y));
  const Vec2 across(point.x, point.z);
  // Layers are 101 seeds apart, so that the neighbouring seeds Model uses do not meet in adjacent
  // layers.
  return glm::mix(Noise(across, seed + layer * 101), Noise(across, seed + (layer + 1) * 101),
                  glm::smoothstep(0.f, 1.f, point.y - static_cast<float>(layer)));
}

}  // namespace Engine
