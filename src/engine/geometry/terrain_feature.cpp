/*
 * Turns a stroke from the data into a chain of points, then tells for any place how far it lies
 * outside the stroke's outline and how the ground changes there. Setting a stroke field runs
 * `Place`, which has to happen before anything is measured; `Shape` and `Outside` both rest on
 * `Measure`. Radius, size, edge and wobble are read at each question, so they may be set before or
 * after the stroke.
 */
#include "engine/geometry/terrain_feature.h"

#include "engine/geometry/curve.h"
#include "engine/geometry/noise.h"
#include "engine/scene/type.h"

namespace Engine {

void TerrainFeature::Describe(Type<TerrainFeature>& type) {
  // All stroke names share one kind and one chain of points, so the last one set replaces the
  // others.
  const auto stroke = [&](std::string_view name, Kind kind) {
    type.Field(
        name, [](TerrainFeature& self) { return self.points_; },
        [kind](TerrainFeature& self, const Value& where) { self.Place(kind, where); });
  };
  stroke("hill", Kind::Hill);
  stroke("plateau", Kind::Plateau);
  stroke("pond", Kind::Pond);
  stroke("path", Kind::Path);
  stroke("patch", Kind::Patch);
  type.Field("radius", &TerrainFeature::radius)
      .Field("size", &TerrainFeature::size)
      .Field("height", &TerrainFeature::height)
      .Field("toHeight", &TerrainFeature::toHeight)
      .Field("edge", &TerrainFeature::edge)
      .Field("wobble", &TerrainFeature::wobble)
      .Field("bumps", &TerrainFeature::bumps);
}

void TerrainFeature::Place(Kind kind, const Value& where) {
  kind_ = kind;
  const Table* table = where.If<Table>();
  // A first item that is a number means a single point, `{ 10, 20 }`; otherwise the table is a
  // list of points.
  const bool isCurve = table && !table->items.empty() && !table->items[0].If<double>();
  const auto knots = isCurve ? FromValue<std::vector<Vec2>>(where) : std::vector{FromValue<Vec2>(where)};
  // Three knots give 8 steps and 9 samples. One or two knots give 1 step, so even a single point
  // yields two samples and `Measure` has a segment to work on.
  const int steps = knots.size() > 2 ? static_cast<int>(knots.size() - 1) * 4 : 1;
  points_.clear();
  min_ = max_ = knots[0];
  for (int step = 0; step <= steps; ++step) {
    points_.push_back(SampleCurve(knots, static_cast<float>(step) / steps));
    // Grows the box by the samples, since a curve may swing out past its knots.
    min_ = glm::min(min_, points_.back());
    max_ = glm::max(max_, points_.back());
  }
}

Vec2 TerrainFeature::Measure(Vec2 point) const {
  const Vec2 gap = glm::abs(point - glm::clamp(point, min_, max_)) - size * 0.5f;
  // Skips the walk along the chain for far points. The answer is past `edge`, so `Shape` leaves
  // the ground alone.
  if (std::max(gap.x, gap.y) > radius + wobble + edge + 8) return {edge + 8, 0};

  float nearest = INFINITY, along = 0;
  for (size_t i = 0; i + 1 < points_.size(); ++i) {
    const Vec2 span = points_[i + 1] - points_[i], offset = point - points_[i];
    // The lower bound avoids dividing 0 by 0 when both ends coincide, as for a single point.
    const float t = Clamp01(glm::dot(offset, span) / std::max(LengthSquared(span), 1e-6f));
    const float squared = LengthSquared(glm::max(glm::abs(offset - span * t) - size * 0.5f, 0.f));
    if (squared >= nearest) continue;
    nearest = squared;
    along = (static_cast<float>(i) + t) / static_cast<float>(points_.size() - 1);
  }
  const float wander = wobble > 0 ? Noise(point / (6 + wobble * 3), 7) * wobble : 0;
  return {std::sqrt(nearest) - radius + wander, along};
}

float TerrainFeature::Shape(Vec2 point, float ground) const {
  if (kind_ == Kind::Path || kind_ == Kind::Patch) return ground;
  const Vec2 measure = Measure(point);
  if (measure.x >= edge) return ground;
  float level = Lerp(height, toHeight.value_or(height), measure.y);
  if (bumps != 0) level += Noise(point / 17.f, 11) * bumps;
  // The dome is 0 at the outline and full `radius` inside: with radius 10, a point 5 inside gets
  // half the level.
  if (kind_ == Kind::Hill)
    return ground + level * glm::smoothstep(0.f, 1.f, InverseLerp(0, -radius, measure.x));
  // Level inside the outline, old ground at `edge`: level 10 over ground 2 gives 6 halfway.
  const float blended = Lerp(level, ground, glm::smoothstep(0.f, 1.f, InverseLerp(0, edge, measure.x)));
  return kind_ == Kind::Pond ? std::min(blended, ground) : blended;
}

}  // namespace Engine
