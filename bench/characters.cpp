/*
 * Times a frame of the workshop before and after twenty characters are spawned in it, and reports
 * the difference of the two medians, so that the scene's own cost drops out.
 */
#include "bench/bench.h"
#include "tools/playtest/playtest.h"

using namespace Engine;

// Whole frames of one physics step each, without drawing.
BENCH(Characters) {
  Playtest playtest({}, 50);
  playtest.Run(R"(start("Workshop") wait(0.5))");
  const double before = Bench::MedianMilliseconds(200, [&] { playtest.RunFrame(); });
  // The index i % 5 + 1 stays within 1 to 5, as Lua's lists start at 1.
  playtest.Run(R"(
    spawn [=[
      local characters, kinds = import "prefabs/characters", { "ant", "bee", "fly", "spider", "baby" }
      return each(20, function(i) return characters[kinds[i % 5 + 1]]("Idler") { at = { 0, 0, -10 - 3 * i } } end)
    ]=]
    wait(0.5)
  )");
  const double after = Bench::MedianMilliseconds(200, [&] { playtest.RunFrame(); });
  Bench::AtMost("what 20 idle characters add to a frame", after - before, 1.5, "ms");
}
