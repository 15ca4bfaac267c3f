/*
 * Prints CPU time, wall time, draw calls and triangles of a workshop frame at qualities 0 to 3,
 * with no budget. The environment variable Q limits the run to the quality it names and raises the
 * samples from 40 to 60.
 */
#include <fmt/format.h>

#include "bench/bench.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "tools/playtest/playtest.h"

using namespace Engine;

BENCH(DrawingWorkshop) {
  Playtest game;
  game.Run("start 'Workshop' wait(1)");
  Renderer& renderer = game.GetWorld().Get<Renderer>();
  const auto frame = [&] {
    game.RunFrame(true);
    renderer.Finish();
  };
  for (int q = 0; q < 4; ++q) { if (getenv("Q") && atoi(getenv("Q")) != q) continue;
    renderer.SetQuality(q);
    frame();
    auto c0 = clock();
    const double ms = Bench::MedianMilliseconds(getenv("Q") ? 60 : 40, frame);
    // The clock counts microseconds over all the process's threads, so the result is milliseconds
    // a frame and can exceed the wall time.
    fmt::print("cpu {:.0f} ", (clock()-c0)/1000.0/(getenv("Q")?60:40));
fmt::print("q{} {:.1f} ms {} calls {} tris\n", q, ms, renderer.Stats().drawCalls, renderer.Stats().triangles);
  }
}
