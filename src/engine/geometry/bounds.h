#pragma once

#include "engine/base/math.h"

namespace Engine {

/// A box along the axes.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  Vec3 Extents() const { return Size() * 0.5f; }
  float DistanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, min, max)); }

  void Enclose(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
  void Enclose(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
  /// Larger by `margin` on every side.
  Bounds Grown(float margin) const { return {min - margin, max + margin}; }

  /// The box around this one after it has been moved, turned and scaled.
  Bounds Transformed(const Mat4& matrix) const {
    const Vec3 center(matrix * Vec4(Center(), 1)), half = Extents();
    const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                       glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
  }
};

}  // namespace Engine
