/*
 * Compares the median frame of an empty world with that of the same world holding 10,000 objects
 * of one component each, and counts a negative difference, which is noise, as zero.
 */
#include "bench/bench.h"
#include "engine/scene/world.h"
#include "game/core/dont_destroy_me.h"

BENCH(IdleObjects) {
  Engine::World world;
  const auto frame = [&] { world.RunFrame(Engine::Time::kStep); };
  const double empty = Bench::MedianMilliseconds(2000, frame);
  for (int i = 0; i < 10'000; ++i) world.Create("Idle").Add<Scripts::General::DontDestroyMe>();
  const double added = std::max(0.0, Bench::MedianMilliseconds(2000, frame) - empty);
  Bench::AtMost("10,000 idle objects add to a frame", added, 0.1, "ms");
}
