/*
 * Steps a 64-bit state by a constant and mixes its bits into 32-bit numbers; points in the circle
 * and sphere are drawn from the enclosing square or cube until one lies inside.
 */
#include "engine/base/random.h"

namespace Engine {

Random& Random::Shared() {
  static Random shared;
  return shared;
}

uint32_t Random::Next() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return static_cast<uint32_t>((bits ^ (bits >> 31)) >> 32);
}

Vec2 Random::InsideUnitCircle() {
  for (;;) {
    const Vec2 point{Range(-1, 1), Range(-1, 1)};
    // Points in the corners are drawn again, not scaled inwards, which would crowd the rim.
    if (LengthSquared(point) <= 1) return point;
  }
}

Vec3 Random::InsideUnitSphere() {
  for (;;) {
    const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
    if (LengthSquared(point) <= 1) return point;
  }
}

}  // namespace Engine
