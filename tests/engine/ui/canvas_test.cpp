/*
 * Builds canvases from short Lua snippets, lets frames run, and checks the rectangles, hits,
 * batches and typed text that result. Show wraps a test's elements in a root canvas and runs one
 * frame, after which Pixels and Hits read the outcome by element name. Expected rectangles are in
 * screen pixels with y pointing up, while sizes in the snippets are canvas units.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/virtual_devices.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/gui.h"
#include "engine/ui/text.h"
#include "tests/support/world_test.h"

#include "engine/input/input_action.h"
#include "engine/scene/type.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class CanvasTest : public ProjectTest {
 protected:
  /// At 1280 x 720 one unit of this canvas is half a pixel.
  Canvas& Show(const std::string& elements) {
    SceneObject& root = Spawn(
        "local ui = import 'prefabs/ui' "
        "return object 'Root' { CanvasScaler { referenceResolution = { 2560, 1440 } }, Canvas {}, " +
        elements + "}");
    RunFrames(1);
    return *root.Get<Canvas>();
  }

  Vec4 Pixels(std::string_view name) {
    const Rect rect = The<RectTransform>(name).ScreenRect();
    return {rect.min, rect.max};
  }

  // Keeps the order of RaycastAll, front to back, which the hit test relies on.
  static std::vector<std::string> Hits(Vec2 pixels) {
    std::vector<std::string> names;
    for (const SceneObject* hit : EventSystem::RaycastAll(pixels)) names.push_back(hit->Name());
    return names;
  }
};

TEST_F(CanvasTest, AnchorsPlaceARectangleAndItKeepsAMoveOfItsTransform) {
  Show(R"(ui.group "Bar" { anchor = "fill_top", size = { 0, 200 }, margin = { 100, 0, 60, 0 },
            ui.group "Corner" { anchor = "bottom_right", size = 40, pos = { -20, 20 } } })");
  // The margins of 100 and 60 units become 50 and 30 pixels, so x runs from 50 to 1280 - 30 =
  // 1250.
  EXPECT_EQ(Pixels("Bar"), Vec4(50, 620, 1250, 720));
  EXPECT_EQ(Pixels("Corner"), Vec4(1220, 630, 1240, 650));

  The<Transform>("Corner").SetPosition({1200, 630, 0});
  // The corner's right edge is now 50 pixels left of the bar's, which is -100 units. That offset
  // must survive the resize below: the bar's bottom drops to 520, and the corner follows it to
  // 530.
  EXPECT_EQ(The<RectTransform>("Corner").AnchoredPosition(), Vec2(-100, 20));
  The<RectTransform>("Bar").SetSizeDelta({-160, 400});
  EXPECT_EQ(Pixels("Corner"), Vec4(1180, 530, 1200, 550));
}

TEST_F(CanvasTest, StacksShareRoomFitTheirTextAndAreLaidOutOnlyOnAChange) {
  const Canvas& canvas = Show(R"(
    ui.row "Row" { anchor = "bottom_left", size = { 1000, 100 }, padding = 10, spacing = 20,
      ui.group "Fixed" { size = { 140, 40 } }, ui.group "One" { grow = 1 }, ui.group "Three" { grow = 3 } },
    ui.column "Note" { size = { 300, 0 }, fit = "height", padding = 10,
      ui.text "Words" { fit = "height", raw = "Hi", fontSize = 40, lineSpacing = 1 } },
    ui.text "Clock" { size = 300 })");
  // The row has 1000 - 20 padding - 40 spacing - 140 fixed = 800 units to share. Growing 1 to 3
  // gives 200 and 600, or 100 and 300 pixels.
  EXPECT_EQ(Pixels("Fixed"), Vec4(5, 15, 75, 35));
  EXPECT_EQ(Pixels("One"), Vec4(85, 5, 185, 45));
  EXPECT_EQ(Pixels("Three"), Vec4(195, 5, 495, 45));
  EXPECT_EQ(The<RectTransform>("Note").Size().y, 60);

  // The clock has a fixed size, so new text in it cannot move anything and must not cost a layout.
  const int layouts = canvas.LayoutCount();
  The<Text>("Clock").SetText("12.3");
  RunFrames(10);
  EXPECT_EQ(canvas.LayoutCount(), layouts);

  // Two changes before one frame must share a single layout. The words now take two lines, 10 + 80
  // + 10 = 100, and without the fixed element a quarter of 960 units is 120 pixels.
  The<Text>("Words").SetText("Butterflies everywhere");
  world.Find("Fixed")->SetActive(false);
  RunFrames(1);
  EXPECT_EQ(canvas.LayoutCount(), layouts + 1);
  EXPECT_EQ(The<RectTransform>("Note").Size().y, 100);
  EXPECT_EQ(Pixels("One"), Vec4(5, 5, 125, 45));
}

TEST_F(CanvasTest, HitsHonourOrderCornersMasksAndGroups) {
  Show(R"(ui.veil "Back" {},
    ui.image "Disc" { size = 200, radius = 100, raycastTarget = true },
    ui.group "Window" { size = 100, RectMask {}, ui.veil "Masked" { size = 2000 } },
    ui.veil "Faded" { CanvasGroup { alpha = 0 } },
    ui.veil "Ghost" { CanvasGroup { blocksRaycasts = false } },
    ui.veil "Shrunk" { scale = 0 })");
  Spawn("local ui = import 'prefabs/ui' return ui.canvas 'Under' { order = -1, ui.veil 'Below' {} }");
  // The last three veils cover this point too, but zero alpha, unblocked raycasts and zero scale
  // each keep them out.
  EXPECT_THAT(Hits({640, 360}), ElementsAre("Masked", "Disc", "Back", "Below"));
  EXPECT_THAT(Hits({680, 360}), ElementsAre("Disc", "Back", "Below"));
  // This point is 45 pixels from the centre on both axes: inside the disc's square, but about 64
  // away, beyond its 50 pixel radius.
  EXPECT_THAT(Hits({685, 405}), ElementsAre("Back", "Below"));
}

TEST_F(CanvasTest, ALongListIsAFewBatches) {
  const Canvas& canvas = Show(R"(ui.card "Card" { ui.scroll "List" {
    items = each(40, function(i) return ui.toggle("Row" .. i) { raw = "Row <style=UI/Back>", icon = "star" } end) } },
    ui.button "Done" { raw = "Done" })");
  Batch batch;
  CanvasSystem::Get().Paint(canvas, batch);
  // Shows that the rows were really painted, since an empty list would also need few runs.
  EXPECT_GT(batch.Vertices().size(), 1000u);
  EXPECT_EQ(batch.Runs().size(), 3u);
}

struct Prompt : Component {
  void OnGui() override {
    Gui::Get().TextField("line", {0, 0, 400, 20}, line);
    Gui::Get().FocusControl("line");
  }
  std::string line;
};

TEST_F(CanvasTest, ATextFieldGetsEveryLetterAndKeepsThemFromTheActions) {
  VirtualDevices devices;
  Prompt& prompt = world.Create("Prompt").Add<Prompt>();
  devices.Text("`");
  RunFrames(1);
  devices.Text("hé");
  RunFrames(5);
  devices.Key("E", true);
  devices.Text("ex");
  RunFrames(1);
  EXPECT_FALSE(InputActionReference("Player/Interact").WasPerformedThisFrame());
  devices.Key("Backspace", true);
  devices.Key("Backspace", false);
  RunFrames(2);
  // The x went with the backspace, although the key was pressed and released between two frames.
  EXPECT_EQ(prompt.line, "hée");

  prompt.line.clear();
  RunFrames(1);
  devices.Text("new");
  RunFrames(1);
  EXPECT_EQ(prompt.line, "new");
}

}  // namespace
}  // namespace Engine
