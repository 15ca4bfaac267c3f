/*
 * Answers sphere sweeps and nearest-point queries against a triangle mesh by walking Bullet's
 * bounding-volume tree and testing the triangles that it reports. The tree is built once over
 * unscaled vertices, so a query divides its bounds by the scale to search, while the triangles are
 * scaled before testing and distances come out at scale. No component of a scale may therefore be
 * zero. Sweeps that share a place can gather its triangles once and then be cast against that list
 * without the tree.
 */
#include "engine/physics/sim/triangle_mesh.h"

#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace Engine::Sim {
namespace {

// Lets a lambda serve as Bullet's tree callback. It can't end the walk, so a visitor that is done
// has to return early at each further triangle.
template <typename Function>
struct Visitor : btNodeOverlapCallback {
  explicit Visitor(Function function) : visit(function) {}
  void processNode(int, int triangle) override { visit(triangle); }
  Function visit;
};

// `height` carries the length of `area` as a factor, so both sides are compared squared and
// multiplied out, without a root. A sliver's zero `area` gives 0 >= 0 and never touches, nor does
// a ray of radius 0.
bool Touches(const btVector3& centre, double radius, const Facet& facet) {
  const auto& [t, area, normal] = facet;
  const double height = (centre - t.a).dot(area);
  if (height * height >= radius * radius * area.length2()) return false;
  return NearestOnTriangle(centre, t).distance2(centre) < radius * radius;
}

}  // namespace

// `array_` keeps pointers into both vectors and `shape_` one to `array_`, so the members must be
// declared in this order and the vectors never resized afterwards.
TriangleMesh::TriangleMesh(std::vector<btVector3> vertices, std::vector<int> indices)
    : vertices_(std::move(vertices)),
      indices_(std::move(indices)),
      array_(static_cast<int>(indices_.size() / 3), indices_.data(), 3 * sizeof(int),
             static_cast<int>(vertices_.size()), vertices_.front().m_floats, sizeof(btVector3)),
      shape_(std::make_unique<btBvhTriangleMeshShape>(&array_, true)) {}

Triangle TriangleMesh::TriangleAt(int index, const btVector3& scale) const {
  const int* corner = &indices_[3 * static_cast<size_t>(index)];
  Triangle t{vertices_[corner[0]] * scale, vertices_[corner[1]] * scale, vertices_[corner[2]] * scale};
  // An odd number of negative factors turns the winding round: (-1, 1, 1) needs the swap to keep
  // the front outside, (-1, -1, 1) is only a rotation.
  const bool mirrored = scale.x() * scale.y() * scale.z() < 0;
  if (mirrored) std::swap(t.b, t.c);
  return t;
}

std::optional<Impact> TriangleMesh::Cast(Sweep sweep, const btVector3& scale) const {
  std::optional<Impact> first;
  bool startsInside = false;
  const btVector3 from = sweep.origin / scale;
  const btVector3 to = sweep.At(sweep.length) / scale;
  const btVector3 extent = btVector3(sweep.radius, sweep.radius, sweep.radius) / scale.absolute();
  Visitor visitor([&](int index) {
    const Facet facet(TriangleAt(index, scale));
    startsInside = startsInside || Touches(sweep.origin, sweep.radius, facet);
    if (startsInside) return;
    if (const std::optional<Impact> impact = SweepTriangle(sweep, facet)) {
      first = impact;
      // Shortening the sweep makes `SweepTriangle` reject farther triangles, while one at an equal
      // distance still replaces the last.
      sweep.length = impact->distance;
    }
  });
  shape_->getOptimizedBvh()->reportBoxCastOverlappingNodex(&visitor, from, to, -extent, extent);
  return startsInside ? std::nullopt : first;
}

void TriangleMesh::Gather(const btVector3& min, const btVector3& max, const btVector3& scale,
                          std::vector<PatchTriangle>& patch) const {
  patch.clear();
  btVector3 low = min / scale;
  btVector3 high = max / scale;
  // Dividing by a negative scale swaps the ends: 1 to 3 at scale -1 becomes -1 to -3, and is put
  // back as -3 to -1. The copy is needed because `setMin` overwrites `low`.
  const btVector3 lowest = low;
  low.setMin(high);
  high.setMax(lowest);
  Visitor visitor([&](int index) {
    PatchTriangle& near = patch.emplace_back(PatchTriangle{Facet(TriangleAt(index, scale)), {}, {}});
    const Triangle& triangle = near.facet.triangle;
    near.min = near.max = triangle.a;
    for (const btVector3& corner : {triangle.b, triangle.c}) {
      near.min.setMin(corner);
      near.max.setMax(corner);
    }
  });
  shape_->getOptimizedBvh()->reportAabbOverlappingNodex(&visitor, low, high);
}

std::optional<Impact> TriangleMesh::Cast(Sweep sweep, std::span<const PatchTriangle> patch,
                                         std::vector<std::pair<size_t, Beside>>& edgesLeft) {
  // A hair wider than the sweep, for impacts that the seams between triangles let through.
  constexpr double kSlack = 1e-6;
  // Taken from the full length, before any impact cuts the sweep short.
  const auto [low, high] = sweep.Box(kSlack);

  // Faces first, in the tree's order; then the edges that may still be met, once the nearest face has cut the
  // sweep short, which spares most of them. Of impacts at the same distance the last in the tree's order
  // counts, as it does for `Cast`.
  std::optional<Impact> first;
  size_t firstAt = 0;
  edgesLeft.clear();
  for (size_t i = 0; i < patch.size(); ++i) {
    const PatchTriangle& near = patch[i];
    if (!TestAabbAgainstAabb2(near.min, near.max, low, high)) continue;
    // Drops even an impact already found, since a sphere that starts in touch must report none.
    if (Touches(sweep.origin, sweep.radius, near.facet)) return std::nullopt;
    Beside beside;
    if (const std::optional<Impact> impact = SweepFace(sweep, near.facet, beside)) {
      first = impact;
      firstAt = i;
      sweep.length = impact->distance;
    } else if (beside.edges) {
      // What `beside` holds is measured from the origin, so it stays valid when later faces
      // shorten the sweep.
      edgesLeft.emplace_back(i, beside);
    }
  }
  for (const auto& [i, beside] : edgesLeft) {
    const std::optional<Impact> impact = SweepEdges(sweep, patch[i].facet, beside);
    // With a face of triangle 5 at distance 2, an edge of triangle 3 at distance 2 loses and one
    // of triangle 7 wins.
    if (!impact || (first && impact->distance == first->distance && i < firstAt)) continue;
    first = impact;
    firstAt = i;
    sweep.length = impact->distance;
  }
  return first;
}

std::optional<btVector3> TriangleMesh::Nearest(const btVector3& point, double reach,
                                               const btVector3& scale) const {
  std::optional<btVector3> nearest;
  const btVector3 centre = point / scale;
  const btVector3 extent = btVector3(reach, reach, reach) / scale.absolute();
  Visitor visitor([&](int index) {
    const btVector3 candidate = NearestOnTriangle(point, TriangleAt(index, scale));
    if (candidate.distance(point) > reach) return;
    // The tree is searched with the first reach throughout; only the test on each candidate
    // tightens.
    reach = candidate.distance(point);
    nearest = candidate;
  });
  shape_->getOptimizedBvh()->reportAabbOverlappingNodex(&visitor, centre - extent, centre + extent);
  return nearest;
}

std::vector<btVector3> TriangleMesh::Outline() const {
  constexpr int kDirections = 96;
  constexpr double kGoldenAngle = 2.399963229728653;
  std::set<size_t> outermost;
  for (int i = 0; i < kDirections; ++i) {
    // Spreads the directions in a spiral from pole to pole: `y` runs from 1 at the first to -1 at
    // the last, with a golden-angle turn between neighbours.
    const double y = 1 - 2.0 * i / (kDirections - 1);
    const double ring = std::sqrt(1 - y * y);
    const btVector3 direction(ring * std::cos(i * kGoldenAngle), y, ring * std::sin(i * kGoldenAngle));
    const auto farthest = std::ranges::max_element(
        vertices_, {}, [&](const btVector3& vertex) { return vertex.dot(direction); });
    // Many directions share a farthest vertex, and the set keeps it once, so a box of eight
    // vertices yields at most eight points.
    outermost.insert(static_cast<size_t>(farthest - vertices_.begin()));
  }
  std::vector<btVector3> outline;
  outline.reserve(outermost.size());
  for (const size_t index : outermost) outline.push_back(vertices_[index]);
  return outline;
}

}  // namespace Engine::Sim
