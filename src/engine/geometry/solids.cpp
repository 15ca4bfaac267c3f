/*
 * Generates the triangles of balls, boxes, rocks, planes and extruded outlines. Balls and boxes
 * are computed patch by patch, and a Welder joins the patches by returning the same index for
 * matching corners. Rocks start as a ball whose vertices are then pulled in or out. Extrusions
 * turn their outline anticlockwise first, because both the outward directions and the ear clipping
 * that fills the two faces depend on it. Quads that collapse are left to MeshData, which drops
 * triangles without area.
 */
#include "engine/geometry/solids.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>

#include "engine/geometry/noise.h"

namespace Engine {
namespace {

/// Hands out one vertex for each distinct position and normal, so that patches join without seams.
class Welder {
 public:
  explicit Welder(MeshData& mesh) : mesh_(mesh) {}

  uint32_t Vertex(Vec3 position, Vec3 normal) {
    // Rounding to 1/2048 of a unit absorbs the small differences between patches that compute the
    // same point. The coarser normal keeps sharp edges apart: a box without rounding has three
    // vertices at each corner, 24 in all.
    const glm::ivec3 p(glm::round(position * 2048.f)), n(glm::round(normal * 4.f));
    const auto [entry, isNew] = known_.try_emplace({p.x, p.y, p.z, n.x, n.y, n.z});
    // The first caller's exact position and normal stay; later matches only get the index.
    if (isNew) entry->second = mesh_.AddVertex(position, normal);
    return entry->second;
  }

 private:
  MeshData& mesh_;
  std::map<std::array<int, 6>, uint32_t> known_;
};

/// Where a box's grid lines cross one axis.
std::vector<float> GridLines(float half, float round, int steps, float cell) {
  const float flat = half - round;
  // The cell size is only approximate, since a whole number must fit: a flat part of 1.6 with cell
  // 0.5 gets 3 cells.
  const int cells = cell > 0 ? std::clamp(static_cast<int>(std::round(2 * flat / cell)), 1, 64) : 1;
  std::vector<float> lines;
  // Tangents space the lines so that the rounded edge is divided into equal angles, up to 45
  // degrees where the next side takes over. With half 1, round 0.2 and 2 steps, the outer lines
  // lie at 0.883 and 1.
  for (int i = steps; i > 0; --i) lines.push_back(-flat - round * std::tan(glm::radians(45.f) * i / steps));
  for (int i = 0; i <= cells; ++i) lines.push_back(flat * (2.f * i / cells - 1));
  for (int i = 1; i <= steps; ++i) lines.push_back(flat + round * std::tan(glm::radians(45.f) * i / steps));
  return lines;
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool IsEar(const std::vector<Vec2>& points, const std::vector<uint32_t>& ring, std::array<uint32_t, 3> ear) {
  const Vec2 a = points[ear[0]], b = points[ear[1]], c = points[ear[2]];
  // A reflex or straight corner is no ear.
  if (Cross(b - a, c - b) <= 0) return false;
  return std::ranges::none_of(ring, [&](uint32_t other) {
    const Vec2 p = points[other];
    // Corners are compared by position, so that a repeated point does not block its own ear. Other
    // points block it even when they lie on its edge.
    return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
           Cross(a - c, p - c) >= 0;
  });
}

/// Triangles that fill an anticlockwise outline.
std::vector<std::array<uint32_t, 3>> ClipEars(const std::vector<Vec2>& points) {
  std::vector<uint32_t> ring(points.size());
  std::iota(ring.begin(), ring.end(), 0u);
  std::vector<std::array<uint32_t, 3>> triangles;
  // A whole round without an ear ends the loop, so an outline that crosses itself stays partly
  // unfilled instead of hanging. Moving on after each cut spreads the ears: a square gives 0, 1, 2
  // and then 2, 3, 0.
  for (size_t at = 0, misses = 0; ring.size() >= 3 && misses < ring.size(); ++at) {
    const size_t tip = (at + 1) % ring.size();
    const std::array ear{ring[at % ring.size()], ring[tip], ring[(at + 2) % ring.size()]};
    if (!IsEar(points, ring, ear)) {
      ++misses;
      continue;
    }
    triangles.push_back(ear);
    ring.erase(ring.begin() + static_cast<ptrdiff_t>(tip));
    misses = 0;
  }
  return triangles;
}

}  // namespace

MeshData MakeGeodesic(int detail) {
  // The twelve corners of an icosahedron: two poles, and ten in a zigzag about the equator, the
  // even ones above it.
  std::array<Vec3, 12> corners{Vec3(0, 1, 0), Vec3(0, -1, 0)};
  for (int i = 0; i < 10; ++i) {
    const float turn = glm::radians(36.f * i);
    corners[2 + i] = glm::normalize(Vec3(std::sin(turn), i % 2 ? -0.5f : 0.5f, std::cos(turn)));
  }
  MeshData mesh;
  Welder welder(mesh);
  const auto face = [&](Vec3 a, Vec3 b, Vec3 c) {
    // Faces may be listed in either direction; this makes each one point outward.
    if (glm::dot(glm::cross(b - a, c - a), a) < 0) std::swap(b, c);
    const auto at = [&](int i, int j) {
      // The three weights add up to detail. Normalizing pushes the point from the flat face onto
      // the ball.
      const Vec3 point = glm::normalize(a * float(detail - i - j) + b * float(i) + c * float(j));
      // With the same normal for all, position alone decides what is welded.
      return welder.Vertex(point, Vec3(0));
    };
    for (int i = 0; i < detail; ++i) {
      for (int j = 0; i + j < detail; ++j) {
        mesh.AddTriangle(at(i, j), at(i + 1, j), at(i, j + 1));
        // Fills the gap between upright triangles. With detail 2 a face has 3 upright and 1
        // inverted, so 4.
        if (i + j + 1 < detail) mesh.AddTriangle(at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
      }
    }
  };
  for (int i = 0; i < 10; ++i) {
    // Three corners in a row make a triangle of the band; two on the same level and their pole
    // make one of a cap.
    face(corners[2 + i], corners[2 + (i + 1) % 10], corners[2 + (i + 2) % 10]);
    face(corners[i % 2], corners[2 + i], corners[2 + (i + 2) % 10]);
  }
  // On a ball of radius 1 about the origin, each position is its own normal.
  mesh.normals = mesh.positions;
  return mesh;
}

MeshData MakeBox(Vec3 size, float round, int steps, float cell) {
  const Vec3 half = size * 0.5f;
  round = std::clamp(round, 0.f, std::min({half.x, half.y, half.z}));
  // Without a radius the edge lines would all fall on the same place.
  if (round == 0) steps = 0;
  MeshData mesh;
  Welder welder(mesh);
  for (int side = 0; side < 6; ++side) {
    const int axis = side % 3;
    const float sign = side < 3 ? 1.f : -1.f;
    // The two axes trade places on the negative sides, so that u cross v points outward on all
    // six.
    const int u = (axis + (side < 3 ? 1 : 2)) % 3, v = 3 - axis - u;
    const auto us = GridLines(half[u], round, steps, cell), vs = GridLines(half[v], round, steps, cell);
    const auto at = [&](size_t i, size_t j) {
      Vec3 point, normal(0);
      point[axis] = half[axis] * sign;
      point[u] = us[i];
      point[v] = vs[j];
      // The nearest point of the box shrunk by round. Going out from it by round gives flat faces,
      // cylindrical edges and ball-shaped corners alike, and the same vertex from each side that
      // meets there.
      const Vec3 core = glm::clamp(point, -half + round, half - round);
      normal[axis] = sign;
      if (round > 0) normal = glm::normalize(point - core);
      return welder.Vertex(core + normal * round, normal);
    };
    for (size_t i = 0; i + 1 < us.size(); ++i) {
      for (size_t j = 0; j + 1 < vs.size(); ++j) {
        mesh.AddQuad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
      }
    }
  }
  return mesh;
}

MeshData MakeRock(int seed, int detail, float sharpness) {
  // Cutting planes follow a jittered spiral, so that they surround the rock whatever the seed.
  constexpr int kPlanes = 13;
  std::array<Vec3, kPlanes> planes;
  for (int i = 0; i < kPlanes; ++i) {
    const float y = 1 - 2.f * i / (kPlanes - 1), turn = 2.4f * i + HashToUnit(i, seed) * 0.9f;
    // Slightly more than 1, so that the planes at the poles can tilt too instead of having radius
    // 0.
    const float radius = std::sqrt(1.02f - y * y);
    // Dividing the direction by the plane's distance makes the dot product below reach 1 just at
    // the plane.
    planes[i] = Vec3(std::sin(turn) * radius, y, std::cos(turn) * radius) /
                (0.8f + 0.24f * HashToUnit(i + kPlanes, seed));
  }
  MeshData mesh = MakeGeodesic(detail);
  for (Vec3& position : mesh.positions) {
    // Keeps the sum above zero where no plane faces the vertex, which also limits how far it can
    // move out.
    float sum = 0.1f;
    for (Vec3 plane : planes) sum += std::pow(std::max(glm::dot(position, plane), 0.f), sharpness);
    // Acts as a soft maximum over the planes, with narrower edges as sharpness grows. A single
    // plane with dot product 1.25 at sharpness 14 gives 0.8, times 1.08 is 0.86.
    position *= std::pow(sum, -1 / sharpness) * 1.08f;
  }
  mesh.SmoothNormals();
  return mesh;
}

MeshData MakePlane(Vec2 size, int divisions) {
  MeshData mesh;
  const uint32_t row = divisions + 1;
  for (uint32_t z = 0; z < row; ++z) {
    for (uint32_t x = 0; x < row; ++x) {
      const Vec2 share = Vec2(x, z) / float(divisions), place = (share - 0.5f) * size;
      const uint32_t at = mesh.AddVertex({place.x, 0, place.y}, {0, 1, 0}, {share.x, 1 - share.y});
      // Joins this vertex to the previous row once there is one. With 1 division the last vertex,
      // 3, adds the quad 0, 2, 3, 1, which faces up.
      if (x > 0 && z > 0) mesh.AddQuad(at - row - 1, at - 1, at, at - row);
    }
  }
  return mesh;
}

MeshData MakeExtrusion(std::vector<Vec2> outline, float depth, float bevel) {
  const auto count = static_cast<uint32_t>(outline.size());
  float area = 0;
  // Sums to twice the area, negative for a clockwise outline.
  for (uint32_t i = 0; i < count; ++i) area += Cross(outline[i], outline[(i + 1) % count]);
  if (area < 0) std::ranges::reverse(outline);
  // The lower limit keeps the face and side rings apart; at half the depth the two side rings
  // meet. A depth of 0.2 allows 0.004 to 0.1.
  bevel = std::clamp(bevel, depth * 0.02f, depth * 0.5f);

  // Four rings: back face, back of the side, front of the side, front face.
  MeshData mesh;
  for (uint32_t i = 0; i < count; ++i) {
    const Vec3 before = Normalized(Vec3(outline[i] - outline[(i + count - 1) % count], 0));
    const Vec3 after = Normalized(Vec3(outline[(i + 1) % count] - outline[i], 0));
    // The mean direction of both edges turned to the right, which is outside on an anticlockwise
    // outline.
    const Vec3 out = Normalized(glm::cross(before + after, Vec3(0, 0, 1)));
    const Vec3 point(outline[i], 0), face(0, 0, depth / 2), side(0, 0, depth / 2 - bevel);
    // The side keeps the full outline while the faces are drawn in by bevel. The order of these
    // four calls fixes the numbering i * 4 + ring used below.
    mesh.AddVertex(point - out * bevel - face, {0, 0, -1});
    mesh.AddVertex(point - side, out);
    mesh.AddVertex(point + side, out);
    mesh.AddVertex(point - out * bevel + face, {0, 0, 1});
  }
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t here = i * 4, next = (i + 1) % count * 4;
    for (uint32_t ring = 0; ring < 3; ++ring) {
      mesh.AddQuad(here + ring, next + ring, next + ring + 1, here + ring + 1);
    }
  }
  for (const auto& [a, b, c] : ClipEars(outline)) {
    mesh.AddTriangle(a * 4 + 3, b * 4 + 3, c * 4 + 3);
    // The back face uses the same triangles in reverse, so that it faces along -z.
    mesh.AddTriangle(a * 4, c * 4, b * 4);
  }
  return mesh;
}

std::vector<Vec2> RoundCorners(std::vector<Vec2> outline, int passes) {
  for (; passes > 0; --passes) {
    std::vector<Vec2> cut;
    for (size_t i = 0; i < outline.size(); ++i) {
      const Vec2 next = outline[(i + 1) % outline.size()];
      // Replaces each edge by the points at a quarter and three quarters of it, so each pass
      // doubles the count: 4 points become 16 in 2 passes.
      cut.push_back(glm::mix(outline[i], next, 0.25f));
      cut.push_back(glm::mix(outline[i], next, 0.75f));
    }
    outline = std::move(cut);
  }
  return outline;
}

}  // namespace Engine
