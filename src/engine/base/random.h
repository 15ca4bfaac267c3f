#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace Engine {

/// Random numbers that are the same for a seed on every machine (SplitMix64).
class Random {
 public:
  explicit Random(uint64_t seed = 0) : state_(seed) {}

  /// The game's generator, seeded by the world. Whatever runs only on drawn frames, or on another
  /// thread, keeps a generator of its own, so that it can't change the course of a run.
  static Random& Shared();

  uint32_t Next();
  /// In 0..1, without 1.
  float Unit() { return static_cast<float>(Next() >> 8) * 0x1p-24f; }
  float Range(float min, float max) { return min + (max - min) * Unit(); }
  /// From 0 to `count` - 1; 0 when `count` is 0.
  int Index(size_t count) { return static_cast<int>((Next() * static_cast<uint64_t>(count)) >> 32); }
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

 private:
  uint64_t state_;
};

}  // namespace Engine
