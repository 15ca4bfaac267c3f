/*
 * Draws the workshop at several quality settings and reports median frame times, the draw calls at
 * the highest setting and the time of a reload. Settings are changed through the game's own
 * settings object, as a script would.
 */
#include <fmt/format.h>

#include "bench/bench.h"
#include "engine/render/renderer.h"
#include "tools/playtest/playtest.h"

BENCH(DrawingWorkshop) {
  Engine::Playtest game;
  game.Run("start 'Workshop' wait(1)");
  auto& renderer = game.GetWorld().Get<Engine::Renderer>();
  const auto frame = [&] {
    game.RunFrame(true);
    renderer.Finish();
  };
  const auto measure = [&](int quality, bool grass) {
    game.Run(fmt::format(R"(local settings = find("SettingsController").SettingsController
                            settings:SetQualityIndex({}) settings:SetGrassShaderEnabled({}))",
                         quality, grass));
    // One untimed frame takes the one-off cost of the new settings, which would otherwise fall
    // into the first sample.
    frame();
    return Bench::MedianMilliseconds(40, frame);
  };
  Bench::AtMost("a workshop frame, lowest quality", measure(0, false), 20, "ms");
  Bench::AtMost("a workshop frame, default quality", measure(2, false), 40, "ms");
  Bench::AtMost("a workshop frame, default quality with grass", measure(2, true), 40, "ms");
  // The time is dropped: this call only leaves the renderer's statistics at quality 3 with grass
  // for the next line to read.
  measure(3, true);
  Bench::AtMost("workshop draw calls, highest quality", renderer.Stats().drawCalls, 300, "calls");
  const double load = Bench::Milliseconds([&] {
    game.Run("start 'Workshop'");
    frame();
  });
  Bench::AtMost("loading the workshop, to its first drawn frame", load, 1000, "ms");
}
