/*
 * Measures the photo mode's picture by reading pixels back from a small staged scene, and compares
 * the figures with those of the untouched picture. The shared Lua prelude builds the stage, opens
 * the photo mode and defines the measuring functions; each test appends its own script to it. The
 * last test needs no picture and checks how missing parts are reported.
 */
#include "engine/ui/canvas_group.h"
#include "game/photo/blit.h"
#include "game/photo/photo_mode_debugger.h"
#include "tests/support/world_test.h"
#include "tools/playtest/playtest.h"

namespace Scripts::PhotoMode {
namespace {

// The spider stands on a brown floor before a striped wall. `look` measures the picture without the menus.
constexpr const char* kStudio = R"(
  local ui = include "lib/ui"
  start "scenes/yard.lua"
  spawn [[return object "Studio" {
    object "Carpet" { at = { 0, 1.5, 0 }, MeshRenderer { mesh = BoxMesh { size = { 60, 1, 60 }, color = "#b98a5a" } } },
    each(40, function(i)
      return object "Stripe" {
        at = { i * 1.5 - 20, 6, -20 }, MeshRenderer { mesh = BoxMesh { size = { 1.5, 12, 1 }, color = i % 2 == 0 and "#203060" or "#f0e0a0" } },
      }
    end),
  }]]
  wait(0.3)
  ui.hit "P"
  ui.hit "H"
  local size, points = screen_size(), {}
  for _, y in ipairs { 0.1, 0.56, 0.95 } do
    for x = 0, size.x - 1, 2 do table.insert(points, { x, math.floor(y * size.y) }) end
  end
  local function look()
    wait(0.05)
    local seen = { colors = pixels(points), light = 0, spread = 0, colorful = 0, sharpest = 0 }
    for i, c in ipairs(seen.colors) do
      seen.light, seen.spread = seen.light + c.x + c.y + c.z, seen.spread + c:distance(vec(0.5, 0.5, 0.5))
      seen.colorful = seen.colorful + math.abs(c.x - c.z)
      if i > 1 and i <= #points / 3 then seen.sharpest = math.max(seen.sharpest, c:distance(seen.colors[i - 1])) end
    end
    return seen
  end
  local function difference(a, b)
    local sum = 0
    for i, c in ipairs(a.colors) do sum = sum + c:distance(b.colors[i]) end
    return sum / #points
  end
  local plain = look()
)";

// Both parts form one script, so the test can use the prelude's local names, such as `plain` and
// `look`. At 640 by 360, look() reads every second pixel of three rows, 320 in each; only the
// first row, which crosses the stripes, counts for `sharpest`.
void PlayInStudio(const std::string& script) { Playtest({.size = {640, 360}}).Run(kStudio + script); }

TEST(PhotoPicture, EachSliderChangesItTheRightWay) {
  // with() sets its slider back to 0 after measuring, so the effects don't add up. The focus
  // distance shows only while something is blurred, so the aperture is held at 0.8 during that
  // check and then closed for the comparisons that follow.
  PlayInStudio(R"(
    local function with(name, value)
      find("Photo" .. name).Slider.value = value
      local seen = look()
      find("Photo" .. name).Slider.value = 0
      return seen
    end
    for name, figure in pairs { Exposure = "light", Contrast = "spread", Saturation = "colorful", Vignette = "light" } do
      assert(with(name, 1)[figure] > plain[figure] * 1.1 and with(name, -1)[figure] < plain[figure] * 0.9, name)
    end
    assert(with("Aperture", 1).sharpest < plain.sharpest * 0.6)
    find("PhotoAperture").Slider.value = 0.8
    assert(with("FocusDistance", 1).sharpest > with("FocusDistance", -1).sharpest * 1.1)
    find("PhotoAperture").Slider.value = 0

    local camera = find "MainCamera"
    assert(difference(with("ViewRoll", 1), plain) > 0.05 and math.abs(camera.up.y) < 0.75)
    assert(difference(with("CameraDistance", 1), plain) > 0.05 and camera.position:distance(find("Player").position) < 5.5)
    assert(difference(look(), plain) < 0.002, "the sliders at 0 do not give the first picture"))");
}

TEST(PhotoPicture, EachFilterDiffersFromTheOthersAndNoneChangesNothing) {
  // `seen` begins with the plain picture, so each filter must differ from that as well as from all
  // filters before it; more than 5 entries means at least five filters. At the end the first
  // filter is chosen with the blit switched off, which must give exactly the plain picture.
  PlayInStudio(R"(
    local slider, seen = find("PhotoFilter").Slider, { plain }
    for option = 1, slider.maxValue do
      slider.value = option
      local filtered = look()
      for _, other in ipairs(seen) do assert(difference(filtered, other) > 0.02, option) end
      table.insert(seen, filtered)
    end
    slider.value = 0
    assert(#seen > 5 and difference(look(), plain) == 0)
    slider.value, find("PhotoMode").PhotoMode.blit.active = 1, false
    assert(difference(look(), plain) == 0, "the pass itself changes the picture"))");
}

using PhotoSetUp = WorldTest;

TEST_F(PhotoSetUp, WhatIsMissingIsReportedAndGreyedOut) {
  Spawn(R"(return object "Debugger" {
    PhotoModeDebugger { postProcessingCanvases = { ref "Exposure", ref "Contrast" } },
    object "Exposure" { CanvasGroup {} }, object "Contrast" { CanvasGroup {} },
  })");
  // Must exist before the calls below, whose messages it collects.
  LogCapture log;
  The<PhotoModeDebugger>("Debugger").VolumeAvailability(false);
  The<PhotoModeDebugger>("Debugger").PlayerAvailability(false);
  EXPECT_THAT(log.warnings, testing::ElementsAre(
                                "<b>Photo Mode Debug:</b> \n <b>Volume Component</b> is not set. UI blocks "
                                "disabled: <b><i>Exposure</i></b>, <b><i>Contrast</i></b>",
                                "<b>Photo Mode Debug:</b> \n <b>Player Object</b> is not set."));
  // The second canvas of the list is the one checked, so greying out only the first would not
  // pass.
  EXPECT_FALSE(The<CanvasGroup>("Contrast").interactable);
  EXPECT_EQ(The<CanvasGroup>("Contrast").alpha, 0.2f);

  Blit withoutMaterial;
  std::vector<RenderPass*> passes;
  // Without a material no pass may be added, and the two calls together must report one error, not
  // one each.
  withoutMaterial.Create();
  withoutMaterial.AddRenderPasses(passes);
  EXPECT_TRUE(passes.empty());
  EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
}  // namespace Scripts::PhotoMode
