/*
 * Reaches the controls page of the main menu by simulated button presses, then times the painting
 * and layout of its canvas. The first paint has to be timed before the repeated ones, since it
 * alone meets glyphs that are not yet prepared.
 */
#include "bench/bench.h"
#include "engine/ui/canvas_system.h"
#include "tools/playtest/playtest.h"

BENCH(Menus) {
  using namespace Engine;
  Playtest game;
  game.Run(R"(local ui = include "lib/ui"
              start "MainMenu" wait(0.5)
              for _, button in ipairs { "a", "a", "rightshoulder", "rightshoulder", "a" } do ui.press(button) end
              assert(ui.is_shown "ControlsPage"))");
  Canvas& canvas = *game.GetWorld().Find("MenuCanvas")->Get<Canvas>();
  Batch batch;
  const auto paint = [&] {
    batch.Clear();
    CanvasSystem::Get().Paint(canvas, batch);
  };
  const auto layOut = [&] {
    // Marked again in each sample, so that every run has a layout to redo.
    canvas.MarkLayoutDirty();
    canvas.UpdateLayout();
  };
  Bench::AtMost("the busiest page, painted first with its glyphs", Bench::Milliseconds(paint), 100, "ms");
  Bench::AtMost("the busiest page, painted again", Bench::MedianMilliseconds(50, paint), 1, "ms");
  Bench::AtMost("the busiest page, laid out", Bench::MedianMilliseconds(50, layOut), 1, "ms");
  // The batch still holds the last paint alone, because each paint clears it first.
  Bench::AtMost("the busiest page's draw calls", static_cast<double>(batch.Runs().size()), 5, "calls");
}
