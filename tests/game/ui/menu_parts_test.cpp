/*
 * Drives menu widgets through real input and frames. The fixture spawns the managers and an event
 * system first, as the widgets read their settings from the one and the selection lives in the
 * other. Each test then shows a canvas built from Lua elements, sends keys, mouse moves or direct
 * calls, and checks the selection, the layout or the stored setting.
 */
#include "engine/platform/virtual_devices.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/settings/settings_controller.h"
#include "game/ui/flexible_grid_layout.h"
#include "game/ui/selection_manager.h"
#include "game/ui/tab_group.h"
#include "tests/support/world_test.h"

namespace Scripts {
namespace {

class MenuPartsTest : public ProjectTest {
 protected:
  MenuPartsTest() {
    Spawn("return { import 'prefabs/managers', import('prefabs/ui').event_system 'Events' {} }");
  }

  SceneObject& Show(const std::string& elements) {
    SceneObject& root = Spawn(
        "local ui, parts = import 'prefabs/ui', import 'prefabs/menus/parts' return ui.canvas 'Root' {" +
        elements + "}");
    RunFrames(2);
    return root;
  }

  // Each tap is pressed and released before its frame runs, so a frame sees one whole tap and
  // repeated taps stay separate.
  void Tap(const char* key, int times = 1) {
    for (int i = 0; i < times; ++i) {
      devices.Key(key, true);
      devices.Key(key, false);
      RunFrames(1);
    }
  }

  // An empty string stands for no selection, so tests can compare names without a null check.
  static std::string Selection() {
    return EventSystem::CurrentSelection() ? EventSystem::CurrentSelection()->Name() : "";
  }
  static Singletons::SettingsController& Settings() { return *Singletons::SettingsController::Instance(); }

  VirtualDevices devices;
};

TEST_F(MenuPartsTest, AFlexibleGridCountsHiddenChildrenButDoesNotPlaceThem) {
  Show(
      R"(ui.group "Grid" { size = { 400, 300 }, FlexibleGridLayout { padding = { 5, 0, 0, 0 }, spacing = { 10, 0 } },
    each(5, function(i) return ui.group("Cell" .. i) { active = i ~= 2 } end) })");
  auto& grid = The<Ui::FlexibleGridLayout>("Grid");
  using Fit = Ui::FlexibleGridLayout::FitType;
  // Pairs are columns, then rows. All five children count, the hidden one too: the root of 5
  // rounds up to 3, and Width then needs 5 / 3, rounded up to 2 rows. FixedRows given 0 rows works
  // with 1, and FixedColumns overwrites the 9 rows it is given with 3. Counting only the visible
  // four would give 2 by 2 for Square.
  const std::tuple<Fit, IVec2, IVec2> cases[] = {{Fit::Square, {1, 1}, {3, 3}},
                                                 {Fit::Width, {1, 1}, {3, 2}},
                                                 {Fit::Height, {1, 1}, {2, 3}},
                                                 {Fit::FixedRows, {0, 0}, {5, 1}},
                                                 {Fit::FixedColumns, {2, 9}, {2, 3}}};
  for (const auto& [fit, given, expected] : cases) {
    std::tie(grid.fitType, grid.columns, grid.rows) = std::tuple(fit, given.x, given.y);
    grid.UpdateFlexibleGridLayout();
    EXPECT_EQ(IVec2(grid.columns, grid.rows), expected);
  }
  EXPECT_EQ(grid.cellSize, Vec2(193, 100));
  // The last case leaves two columns in force. Cell3 takes the second place, as hidden Cell2 gets
  // none: from the left edge at -200, add the padding of 5, one column with its spacing (193 + 10)
  // and half a cell.
  EXPECT_EQ(The<Transform>("Cell3").LocalPosition(), Vec3(-200 + 5 + 203 + 96.5f, 100, 0));
}

TEST_F(MenuPartsTest, TheTabWindowSlidesWithTheSelectionAndNeverWraps) {
  Show(
      R"(parts.tab_bar "TabBar" { tabs = each(5, function(i) return { name = "Tab" .. i, text = "Play" } end) })");
  const TabGroup& tabs = The<TabGroup>("Tabs");
  Tap("E", 3);
  EXPECT_TRUE(world.Find("Tab1") && !world.Find("Tab5"));
  Tap("E", 2);
  EXPECT_EQ(tabs.GetActiveTabIndex(), 4);
  EXPECT_TRUE(!world.Find("Tab1") && world.Find("Tab5"));
  // Four taps lead from index 4 back to 0; the fifth has to be ignored rather than wrap round to
  // the last tab.
  Tap("Q", 5);
  EXPECT_EQ(tabs.GetActiveTabIndex(), 0);
  EXPECT_TRUE(world.Find("Tab1") && !world.Find("Tab5"));
}

TEST_F(MenuPartsTest, APageRemembersItsSelectionUnlessResetOrHovered) {
  auto& page = *Show(R"(SelectionManager { initialSelection = ref "A" },
    ui.button "A" { raw = "A", pos = { 0, 200 } }, ui.button "C" { raw = "C", pos = { 0, -200 }, AutoDeselect {} },
    ui.button "B" { raw = "B", ChangeTextOnSelect { labels = { ref "Label" }, textActive = "#f00", textIdle = "#00f" } })")
                    .Get<SelectionManager>();
  page.Select();
  // B has no position of its own and lies between A and C, so one step down from A reaches it.
  Tap("Down");
  EXPECT_EQ(The<Text>("B/Label").color, (Color{1, 0, 0}));
  page.Deselect();
  EXPECT_EQ(The<Text>("B/Label").color, (Color{0, 0, 1}));
  page.Select();
  EXPECT_EQ(Selection(), "B");
  page.Reset();
  page.Select();
  EXPECT_EQ(Selection(), "A");

  devices.MoveMouse({640, 493});
  RunFrames(1);
  EXPECT_EQ(Selection(), "") << "hovering C clears the selection";
  // The hovered button wins over the remembered or initial one when the page updates its
  // selection.
  page.UpdateSelection();
  EXPECT_EQ(Selection(), "C");
}

TEST_F(MenuPartsTest, WidgetsShowTheirSettingEachTimeTheyAppear) {
  SceneObject& page = Show(R"(
    ui.toggle "Legacy" { LegacyJumpStyleToggle {}, on_change = call(ref ".", "ToggleWidget.SetToggle") },
    ui.toggle "Phobia" { ArachnophobiaModeToggle {} },
    ui.slider "Scale" { max = 3, ResolutionSlider {}, on_change = call(ref ".", "ResolutionSlider.SetValue") },
    ui.dropdown "Modes" { ResolutionDropdown {} })");
  EXPECT_THAT(The<Dropdown>("Modes").options, testing::Contains("1280 + 720"));
  EXPECT_GE(Settings().ResolutionIndex(), 0);

  // The setting holds whole steps, so 1.7 is stored as 1.
  The<Slider>("Scale").SetValue(1.7f);
  EXPECT_EQ(Settings().MobileResolution(), 1);
  The<Toggle>("Legacy").SetIsOn(true);
  EXPECT_FALSE(The<Toggle>("Phobia").IsOn());
  // Widgets read their setting again when they become active. The page must go off and on before
  // Phobia shows its new state and the slider shows the stored 1.
  page.SetActive(false);
  page.SetActive(true);
  EXPECT_TRUE(The<Toggle>("Phobia").IsOn());
  EXPECT_EQ(The<Slider>("Scale").GetValue(), 1);

  // The capture has to exist before the widget is spawned, and exactly one error is accepted.
  const LogCapture log;
  Show(R"(ui.toggle "Wrong" { MouseAxisToggle { sensitivity = "JoystickWebShootX" } })");
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("sensitivity")));
}

}  // namespace
}  // namespace Scripts
