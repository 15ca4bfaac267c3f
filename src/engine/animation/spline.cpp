/*
 * Turns a list of points into a path that can be walked at an even speed. Distances samples the
 * curve once and keeps the running length at each sample; PositionAt searches that table to turn a
 * share of the length into a place on the curve, which LocalAt evaluates. SplineFollower moves a
 * percent along each frame and places its object from it.
 */
#include "engine/animation/spline.h"

#include "engine/base/error.h"
#include "engine/geometry/curve.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"

namespace Engine {
namespace {

constexpr size_t kSamplesInSpan = 64;

}  // namespace

ENGINE_TYPE(Spline);
ENGINE_TYPE(SplineFollower);

void Spline::Describe(Type<Spline>& type) {
  type.Field("points", &Spline::points).ListField("points").Field("closed", &Spline::closed);
}

std::vector<Vec3> Spline::WorldPoints() const {
  std::vector<Vec3> result;
  result.reserve(points.size());
  for (const Vec3& point : points) result.push_back(GetTransform().PointToWorld(point));
  return result;
}

Vec3 Spline::LocalAt(float place) const {
  const size_t count = points.size();
  if (!closed) return SampleCurve(points, place / static_cast<float>(count - 1));
  const auto span = static_cast<size_t>(place);
  // Gives the point before the span, its two ends and the one after, wrapped round. With 4 points
  // and place 3.5 they are 2, 3, 0 and 1. Adding count - 1 instead of subtracting 1 keeps the
  // unsigned sum from wrapping below zero.
  const auto point = [&](size_t offset) { return points[(span + count - 1 + offset) % count]; };
  return SampleSpan(point(0), point(1), point(2), point(3), place - static_cast<float>(span));
}

const std::vector<float>& Spline::Distances() const {
  // The table is built at the first use and not rebuilt, so later changes to `points` or `closed`
  // would not reach it.
  if (!distances_.empty()) return distances_;
  if (points.size() < 2) throw Error("{} needs at least two points", Path());
  distances_ = {0};
  Vec3 last = points.front();
  // A closed path has one span more, back to the first point. Three open points make 2 spans, so
  // 128 steps and 129 entries.
  for (size_t i = 1; i <= (points.size() - (closed ? 0 : 1)) * kSamplesInSpan; ++i) {
    const Vec3 sample = LocalAt(static_cast<float>(i) / kSamplesInSpan);
    distances_.push_back(distances_.back() + glm::distance(std::exchange(last, sample), sample));
  }
  return distances_;
}

float Spline::PercentOfPoint(size_t index) const {
  // Point `index` lies exactly on sample index * 64; an index past the path makes at() throw.
  return InverseLerp(0, Length(), Distances().at(index * kSamplesInSpan));
}

Vec3 Spline::PositionAt(float percent) const {
  const std::vector<float>& distances = Distances();
  const float distance = Clamp01(percent) * Length();
  // The search leaves out the first and last entries, so after[-1] and *after both exist even at 0
  // and at the full length. With distances 0, 1, 3 and a distance of 2, `after` is entry 2 and the
  // sample is 1.5.
  const auto after = std::lower_bound(distances.begin() + 1, distances.end() - 1, distance);
  const float sample =
      static_cast<float>(after - 1 - distances.begin()) + InverseLerp(after[-1], *after, distance);
  return GetTransform().PointToWorld(LocalAt(sample / kSamplesInSpan));
}

Vec3 Spline::DirectionAt(float percent) const {
  // Takes the difference across 0.4% of the length. At 0 and 1 PositionAt clamps one side, which
  // leaves half of that.
  return Normalized(PositionAt(percent + 0.002f) - PositionAt(percent - 0.002f));
}

void SplineFollower::Describe(Type<SplineFollower>& type) {
  type.Field("spline", &SplineFollower::spline)
      .Field("speed", &SplineFollower::speed)
      .Field("follow", &SplineFollower::follow)
      .Field("percent", &SplineFollower::Percent, &SplineFollower::SetPercent);
}

void SplineFollower::SetPercent(float percent) {
  percent_ = Clamp01(percent);
  // Before creation just the number is kept; OnStart applies it to the transform.
  if (!IsCreated()) return;
  GetTransform().SetPositionAndRotation(spline->PositionAt(percent_),
                                        LookRotation(spline->DirectionAt(percent_) * heading_));
}

void SplineFollower::OnFrame() {
  if (!follow || spline->Length() == 0) return;
  const float percent = percent_ + heading_ * speed * Time::Delta() / spline->Length();
  // On an open path, 0.98 + 0.05 turns the heading round and SetPercent clamps to 1, so the way
  // back begins at the end. On a closed one the same sum wraps to 0.03.
  if (!spline->closed && (percent < 0 || percent > 1)) heading_ = -heading_;
  SetPercent(spline->closed ? glm::fract(percent) : percent);
}

}  // namespace Engine
