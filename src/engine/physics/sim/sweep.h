#pragma once

#include <LinearMath/btVector3.h>

#include <optional>
#include <utility>

/// The simulation proper. It speaks Bullet's types and knows nothing of objects or components.
namespace Engine::Sim {

/// A sphere moving along a straight line; with radius 0 it is a ray.
struct Sweep {
  btVector3 origin;
  btVector3 direction;  ///< Unit length.
  double radius = 0;
  double length = 0;

  btVector3 At(double distance) const { return origin + direction * distance; }
  /// The lowest and highest corners of the box that the sphere passes through, grown by `margin`.
  std::pair<btVector3, btVector3> Box(double margin = 0) const {
    btVector3 low = origin;
    btVector3 high = origin;
    low.setMin(At(length));
    high.setMax(At(length));
    const double reach = radius + margin;
    const btVector3 grown(reach, reach, reach);
    return {low - grown, high + grown};
  }
};

/// Where a sweep first touches a surface.
struct Impact {
  double distance = 0;
  btVector3 point;
  btVector3 normal;  ///< From the surface toward the sphere's centre.
};

struct Triangle {
  btVector3 a, b, c;  ///< The front is where (b - a) x (c - a) points.
};

/// A triangle with what every sweep against it works out first, for triangles that many sweeps meet.
struct Facet {
  Facet() = default;
  explicit Facet(const Triangle& triangle);

  Triangle triangle;
  btVector3 area;    ///< (b - a) x (c - a), as long as twice the triangle's area.
  btVector3 normal;  ///< Of unit length; zero for a sliver, which nothing meets.
};

btVector3 NearestOnSegment(const btVector3& point, const btVector3& a, const btVector3& b);
btVector3 NearestOnTriangle(const btVector3& point, const Triangle& triangle);
/// Nearest point of a solid box centred on the origin.
btVector3 NearestInBox(btVector3 point, const btVector3& halfSize);

// Closed-form sweeps. The sphere must start clear of the shape.
std::optional<Impact> SweepCapsule(const Sweep& sweep, const btVector3& a, const btVector3& b, double radius);
std::optional<Impact> SweepBox(const Sweep& sweep, const btVector3& halfSize);
/// Passes through the back of the triangle.
std::optional<Impact> SweepTriangle(const Sweep& sweep, const Triangle& triangle);
std::optional<Impact> SweepTriangle(const Sweep& sweep, const Facet& facet);
/// What the face of a triangle leaves to its edges: where a sweep met its plane beside it, which bounds where
/// the sweep can meet an edge.
struct Beside {
  bool edges = false;  ///< Whether an edge may be met at all.
  bool plane = false;  ///< Whether the plane was met first; else the sphere starts across it.
  double distance = 0;
  double approach = 0;  ///< The sweep's speed toward the plane.
  btVector3 sides{0, 0, 0};
};

/// `SweepTriangle` in two halves: the impact on the face, and else the one on an edge, which a sweep that has
/// since been cut short may no longer reach.
std::optional<Impact> SweepFace(const Sweep& sweep, const Facet& facet, Beside& beside);
std::optional<Impact> SweepEdges(const Sweep& sweep, const Facet& facet, const Beside& beside);

}  // namespace Engine::Sim
