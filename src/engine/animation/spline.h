#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// A smooth path through points. A place on it is a percent: the share of its length, from 0 to 1.
class Spline : public Component {
 public:
  static void Describe(Type<Spline>& type);

  /// In the world.
  std::vector<Vec3> WorldPoints() const;
  float PercentOfPoint(size_t index) const;
  Vec3 PositionAt(float percent) const;
  Vec3 DirectionAt(float percent) const;
  /// In local units.
  float Length() const { return Distances().back(); }

  std::vector<Vec3> points;  ///< Local, at least two, and fixed once the path is used.
  bool closed = false;

 private:
  /// `place` counts points: 1.5 is between the second and the third.
  Vec3 LocalAt(float place) const;
  const std::vector<float>& Distances() const;

  mutable std::vector<float> distances_;  ///< From the start to each sample.
};

/// Moves its object along a spline at an even speed, facing the way it goes: round and round a closed one,
/// to and fro on an open one.
class SplineFollower : public Component {
 public:
  static void Describe(Type<SplineFollower>& type);

  float Percent() const { return percent_; }
  void SetPercent(float percent);

  Ref<Spline> spline;
  float speed = 1;
  bool follow = true;

 private:
  void OnStart() override { SetPercent(percent_); }
  void OnFrame() override;

  float percent_ = 0;
  float heading_ = 1;
};

}  // namespace Engine
