/*
 * Plays a scene with part of the window hidden at its edges and checks that the controls keep
 * clear of it.
 */
#include "engine/platform/window.h"
#include "tests/support/world_test.h"
#include "tools/playtest/playtest.h"

namespace Engine {
namespace {

TEST(SafeArea, KeepsControlsAndHudClearOfANotchAndShrinksThem) {
  Playtest play;
  // The first, second and fourth margins return as the script's bounds: 150, 54, and 702, which is
  // 720 - 18.
  play.GetWorld().Get<Window>().hiddenMargins = {150, 54, 0, 18};
  play.Run(R"(
    start "scenes/yard.lua"
    wait(0.2)
    assert(math.abs(find("LeftHand").Transform.localScale.x - 0.9) < 0.001)
    for _, name in ipairs { "MoveStick/Base", "EmoteButton", "JumpButton", "PauseButton", "CoinsText" } do
      local rect = find(name).RectTransform.ScreenRect
      assert(rect.x > 150 and rect.y > 54 and rect.y + rect.height < 702, name)
    end)");
}

}  // namespace
}  // namespace Engine
