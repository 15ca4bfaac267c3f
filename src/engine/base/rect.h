#pragma once

#include "engine/base/math.h"

namespace Engine {

/// A rectangle along the axes.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  /// The point at these fractions of its width and height.
  Vec2 At(Vec2 fractions) const { return min + Size() * fractions; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  Rect Overlap(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

}  // namespace Engine
