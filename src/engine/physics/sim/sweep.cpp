#include "engine/physics/sim/sweep.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Sim {
namespace {

constexpr double kMiss = std::numeric_limits<double>::infinity();
constexpr double kTiny = 1e-12;
/// Lets neighbouring triangles overlap a hair, so that no ray slips through their shared edge.
constexpr double kSeam = 1e-9;
/// Far beyond what rounding can carry a sweep, so that no edge that it could reach is passed over.
constexpr double kRoundingReach = 1e-5;

/// When a point that starts outside a ball around the origin and moves at `velocity` enters it.
double EnterBall(const btVector3& start, const btVector3& velocity, double radius) {
  const double a = velocity.length2();
  const double b = start.dot(velocity);
  const double c = start.length2() - radius * radius;
  const double discriminant = b * b - a * c;
  if (a < kTiny || b >= 0 || c < 0 || discriminant < 0) return kMiss;
  return (-b - std::sqrt(discriminant)) / a;
}

/// When the sweep's centre enters the open tube around a segment.
double EnterTube(const Sweep& sweep, const btVector3& a, const btVector3& b, double radius) {
  const btVector3 axis = b - a;
  const double length2 = axis.length2();
  if (length2 < kTiny) return kMiss;
  const btVector3 start = sweep.origin - a;
  const double startAlong = start.dot(axis) / length2;
  const double speedAlong = sweep.direction.dot(axis) / length2;
  const double t = EnterBall(start - axis * startAlong, sweep.direction - axis * speedAlong, radius);
  if (t == kMiss) return kMiss;
  const double along = startAlong + speedAlong * t;
  return along >= 0 && along <= 1 ? t : kMiss;
}

double EnterCapsule(const Sweep& sweep, const btVector3& a, const btVector3& b, double radius) {
  return std::min({EnterTube(sweep, a, b, radius), EnterBall(sweep.origin - a, sweep.direction, radius),
                   EnterBall(sweep.origin - b, sweep.direction, radius)});
}

/// The impact of a sphere that has travelled `distance` and now touches `point`.
Impact Touching(const Sweep& sweep, double distance, const btVector3& point) {
  return {distance, point, (sweep.At(distance) - point).safeNormalize()};
}

/// The stretch of a sweep's centre that lies inside an axis-aligned box.
struct Span {
  double enter = 0;
  double leave = 0;
  int axis = -1;  ///< The axis of the face that it enters by; -1 when it starts inside.
};

std::optional<Span> Clip(const Sweep& sweep, const btVector3& min, const btVector3& max) {
  Span span{0, sweep.length};
  for (int axis = 0; axis < 3; ++axis) {
    const double low = min[axis] - sweep.radius - sweep.origin[axis];
    const double high = max[axis] + sweep.radius - sweep.origin[axis];
    const double speed = sweep.direction[axis];
    if (std::abs(speed) < kTiny) {
      if (low > 0 || high < 0) return std::nullopt;
      continue;
    }
    const double enter = (speed > 0 ? low : high) / speed;
    if (enter > span.enter) {
      span.enter = enter;
      span.axis = axis;
    }
    span.leave = std::min(span.leave, (speed > 0 ? high : low) / speed);
    if (span.enter > span.leave) return std::nullopt;
  }
  return span;
}

double EnterBoxEdges(const Sweep& sweep, const btVector3& halfSize) {
  double first = kMiss;
  for (int axis = 0; axis < 3; ++axis) {
    for (int corner = 0; corner < 4; ++corner) {
      btVector3 a = halfSize;
      if (corner & 1) a[(axis + 1) % 3] *= -1;
      if (corner & 2) a[(axis + 2) % 3] *= -1;
      btVector3 b = a;
      b[axis] *= -1;
      first = std::min(first, EnterCapsule(sweep, a, b, sweep.radius));
    }
  }
  return first;
}

/// On which side of each edge a point lies, looking along the triangle's unnormalised normal: positive
/// inside, and each the distance from the edge's line times the edge's length and the normal's.
btVector3 Sides(const btVector3& point, const Triangle& t, const btVector3& normal) {
  return {(t.b - t.a).cross(point - t.a).dot(normal), (t.c - t.b).cross(point - t.b).dot(normal),
          (t.a - t.c).cross(point - t.c).dot(normal)};
}

bool IsOver(const btVector3& sides, const btVector3& normal) {
  const double slack = -kSeam * normal.length2();
  return sides.x() >= slack && sides.y() >= slack && sides.z() >= slack;
}

/// Whether a point lies over the triangle; `normal` is its unnormalised normal.
bool IsOver(const btVector3& point, const Triangle& t, const btVector3& normal) {
  return IsOver(Sides(point, t, normal), normal);
}

/// Whether a point in the triangle's plane lies farther than `reach` outside any of its edges, which keeps it
/// at least that far from the triangle.
bool IsBeyond(const btVector3& sides, const Triangle& t, const btVector3& normal, double reach) {
  const btVector3 edges((t.b - t.a).length2(), (t.c - t.b).length2(), (t.a - t.c).length2());
  const double scale = reach * reach * normal.length2();
  for (int edge = 0; edge < 3; ++edge) {
    if (sides[edge] < 0 && sides[edge] * sides[edge] > scale * edges[edge]) return true;
  }
  return false;
}

}  // namespace

btVector3 NearestOnSegment(const btVector3& point, const btVector3& a, const btVector3& b) {
  const btVector3 axis = b - a;
  const double length2 = axis.length2();
  if (length2 < kTiny) return a;
  return a + axis * std::clamp((point - a).dot(axis) / length2, 0.0, 1.0);
}

btVector3 NearestOnTriangle(const btVector3& point, const Triangle& t) {
  const btVector3 normal = (t.b - t.a).cross(t.c - t.a);
  if (normal.length2() > kTiny * kTiny && IsOver(point, t, normal)) {
    return point - normal * ((point - t.a).dot(normal) / normal.length2());
  }
  const auto nearer = [&](const btVector3& p, const btVector3& q) {
    return p.distance2(point) < q.distance2(point);
  };
  return std::min({NearestOnSegment(point, t.a, t.b), NearestOnSegment(point, t.b, t.c),
                   NearestOnSegment(point, t.c, t.a)},
                  nearer);
}

namespace {

/// The first touch of a triangle's edges or corners, for a sphere that its face doesn't stop first.
std::optional<Impact> TouchEdges(const Sweep& sweep, const Triangle& t) {
  const auto edge = [&](const btVector3& from, const btVector3& to) {
    return std::min(EnterTube(sweep, from, to, sweep.radius),
                    EnterBall(sweep.origin - from, sweep.direction, sweep.radius));
  };
  const double distance = std::min({edge(t.a, t.b), edge(t.b, t.c), edge(t.c, t.a)});
  if (distance > sweep.length) return std::nullopt;
  return Touching(sweep, distance, NearestOnTriangle(sweep.At(distance), t));
}

}  // namespace

btVector3 NearestInBox(btVector3 point, const btVector3& halfSize) {
  point.setMin(halfSize);
  point.setMax(-halfSize);
  return point;
}

std::optional<Impact> SweepCapsule(const Sweep& sweep, const btVector3& a, const btVector3& b,
                                   double radius) {
  const double distance = EnterCapsule(sweep, a, b, radius + sweep.radius);
  if (distance > sweep.length) return std::nullopt;
  Impact impact = Touching(sweep, distance, NearestOnSegment(sweep.At(distance), a, b));
  impact.point += impact.normal * radius;
  return impact;
}

std::optional<Impact> SweepBox(const Sweep& sweep, const btVector3& halfSize) {
  const std::optional<Span> span = Clip(sweep, -halfSize, halfSize);
  if (!span) return std::nullopt;
  if (span->axis >= 0) {
    btVector3 normal(0, 0, 0);
    normal[span->axis] = sweep.direction[span->axis] > 0 ? -1 : 1;
    const btVector3 point = sweep.At(span->enter) - normal * sweep.radius;
    if (NearestInBox(point, halfSize).distance2(point) < kTiny) return Impact{span->enter, point, normal};
  }
  const double distance = EnterBoxEdges(sweep, halfSize);
  if (distance > sweep.length) return std::nullopt;
  return Touching(sweep, distance, NearestInBox(sweep.At(distance), halfSize));
}

Facet::Facet(const Triangle& t) : triangle(t), area((t.b - t.a).cross(t.c - t.a)), normal(0, 0, 0) {
  if (area.length2() >= kTiny * kTiny) normal = area.normalized();
}

std::optional<Impact> SweepTriangle(const Sweep& sweep, const Triangle& triangle) {
  return SweepTriangle(sweep, Facet(triangle));
}

std::optional<Impact> SweepFace(const Sweep& sweep, const Facet& facet, Beside& beside) {
  beside = {};
  const auto& [t, area, normal] = facet;
  if (area.length2() < kTiny * kTiny) return std::nullopt;
  const double approach = -sweep.direction.dot(normal);
  const double height = (sweep.origin - t.a).dot(normal);
  if (approach < -kSeam || height < -sweep.radius) return std::nullopt;
  if (height < sweep.radius) {
    beside.edges = sweep.radius > 0;
    return std::nullopt;
  }

  // Nothing of the triangle can be touched before its plane is.
  if (approach < kTiny) return std::nullopt;
  const double distance = (height - sweep.radius) / approach;
  if (distance > sweep.length) return std::nullopt;
  const btVector3 point = sweep.At(distance) - normal * sweep.radius;
  const btVector3 sides = Sides(point, t, area);
  if (IsOver(sides, area)) return Impact{distance, point, normal};
  if (sweep.radius > 0) beside = {true, true, distance, approach, sides};
  return std::nullopt;
}

std::optional<Impact> SweepEdges(const Sweep& sweep, const Facet& facet, const Beside& beside) {
  if (!beside.edges) return std::nullopt;
  if (beside.plane) {
    if (beside.distance > sweep.length) return std::nullopt;
    // From here on the sphere cuts the plane in a disc that sets out from where it met the plane as a dot,
    // moves along the plane at `drift` and grows as the centre sinks toward the plane. If it can't reach the
    // triangle by the end of the sweep, no edge can be touched either. So a sweep that a face beside this one
    // has already cut short at the same depth reaches no further than rounding.
    const double rest = sweep.length - beside.distance;
    const double drift = std::sqrt(std::max(1 - beside.approach * beside.approach, 0.0));
    const double sink = std::min(rest * beside.approach, sweep.radius);
    const double disc = std::sqrt(std::max(sink * (2 * sweep.radius - sink), 0.0));
    const double reach = (rest * drift + disc) * (1 + 1e-6) + kRoundingReach;
    if (IsBeyond(beside.sides, facet.triangle, facet.area, reach)) return std::nullopt;
  }
  return TouchEdges(sweep, facet.triangle);
}

std::optional<Impact> SweepTriangle(const Sweep& sweep, const Facet& facet) {
  Beside beside;
  if (std::optional<Impact> impact = SweepFace(sweep, facet, beside)) return impact;
  return SweepEdges(sweep, facet, beside);
}

}  // namespace Engine::Sim
