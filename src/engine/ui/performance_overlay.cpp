/*
 * Collects the last 120 frame times, one for each OnGui call, and draws their figures and graph in
 * a box at the top middle of the screen, above the renderer's counts.
 */
#include "engine/ui/performance_overlay.h"

#include <fmt/format.h>

#include <numeric>

#include "engine/render/renderer.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/gui.h"
#include "engine/ui/screen.h"

namespace Engine {

ENGINE_TYPE(PerformanceOverlay);

void PerformanceOverlay::OnGui() {
  constexpr size_t kFrames = 120;
  constexpr float kWidth = 260, kGraphTop = 50;  // Pixels; milliseconds.
  // Dropping the oldest before adding keeps the newest at the end and the size at 120 or less.
  if (milliseconds_.size() == kFrames) milliseconds_.erase(milliseconds_.begin());
  // The floor keeps the mean above zero, as the frame rate divides by it.
  milliseconds_.push_back(std::max(Time::UnscaledDelta() * 1000, 0.01f));
  const float mean =
      std::reduce(milliseconds_.begin(), milliseconds_.end()) / static_cast<float>(milliseconds_.size());
  const RenderStats& stats = World::Current().Get<Renderer>().Stats();

  Gui& gui = Gui::Get();
  const float x = (ScreenSize().x - kWidth) / 2;
  gui.Box({x - 10, 8, kWidth + 20, 90});
  // The rate comes from the mean time, so 20 ms reads as 50 fps.
  gui.Label({x, 12, kWidth, 20}, fmt::format("{:.0f} fps   {:.1f} ms   worst {:.1f} ms", 1000 / mean, mean,
                                             std::ranges::max(milliseconds_)));
  gui.Label({x, 32, kWidth, 20}, fmt::format("{} draws   {} triangles", stats.drawCalls, stats.triangles));
  gui.Graph({x, 54, kWidth, 38}, milliseconds_, kGraphTop, {0.55f, 0.9f, 0.5f});
}

}  // namespace Engine
