#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace Engine {

/// A fixed number from 0 to 1 for each index and seed.
float HashToUnit(int index, int seed);

/// Smooth noise from -1 to 1 with features about one unit apart.
float Noise(Vec2 point, int seed);
float Noise(Vec3 point, int seed);

}  // namespace Engine
