#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/object.h"

namespace Engine {

class Value;

/// One stroke of a landscape, at a point `{ x, z }` or along a curve through several:
/// `{ hill = { 10, 20 }, radius = 30, height = 8 }`, `{ path = { { 0, 0 }, { 9, 30 } }, radius = 3 }`.
class TerrainFeature {
 public:
  enum class Kind {
    Hill,     ///< Adds a dome of `height`.
    Plateau,  ///< Levels the ground at `height`, and blends into the old ground over `edge`.
    Pond,     ///< The same, but it only ever lowers the ground.
    Path,     ///< Paints bare earth.
    Patch,    ///< Paints the terrain's second ground colour.
  };

  static void Describe(Type<TerrainFeature>& type);

  /// The ground's height at `point` after this stroke.
  float Shape(Vec2 point, float ground) const;
  /// How far `point` lies outside the stroke's outline; at least `edge` + 8 when it is far away.
  float Outside(Vec2 point) const { return Measure(point).x; }
  Kind GetKind() const { return kind_; }
  bool IsPlaced() const { return !points_.empty(); }

  float radius = 10;
  Vec2 size{0};  ///< Stretches a point into a rectangle, which `radius` then rounds.
  float height = 0;
  std::optional<float> toHeight;  ///< The height at the curve's end, for a ramp.
  float edge = 8;
  float wobble = 0;  ///< How far the outline wanders.
  float bumps = 0;   ///< How far the ground rolls up and down.

 private:
  void Place(Kind kind, const Value& where);
  /// The distance outside the outline, and how far along the curve the nearest point is (0 to 1).
  Vec2 Measure(Vec2 point) const;

  Kind kind_ = Kind::Hill;
  std::vector<Vec2> points_;
  Vec2 min_, max_;
};

}  // namespace Engine
