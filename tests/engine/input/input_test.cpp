/*
 * Feeds virtual keys, mouse, gamepad and touch into the Input system and checks what its actions
 * report. Device events are queued first and take effect when a frame is run, so the placing of
 * RunFrames decides which events share a frame. Record collects the values an action is performed
 * with, and the order of that list is what many tests compare. The later tests change bindings, by
 * listening for a control or by reading saved overrides, and check that conflicts and damaged data
 * leave the other bindings alone.
 */
#include "engine/input/input.h"

#include "engine/input/binding_overrides.h"
#include "engine/input/input_prompts.h"
#include "engine/input/player_input.h"
#include "engine/platform/virtual_devices.h"
#include "engine/storage/stores.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class InputTest : public WorldTest {
 protected:
  InputTest() {
    input.SetAssets({Evaluate<std::shared_ptr<InputActionAsset>>("return import 'input/game'")});
  }

  InputAction& Action(std::string_view path) { return *InputActionReference(path); }

  /// The x of each value that the action is performed with from now on.
  std::vector<float>& Record(std::string_view path) {
    // References into a std::map stay valid when other entries are added, so both the listener and
    // the caller may keep this one while more actions are recorded.
    auto& values = records[std::string(path)];
    Action(path).performed.Add(&input, [&values](const InputContext& c) { values.push_back(c.ReadFloat()); });
    return values;
  }

  void Tap(const std::string& key) {
    // Press and release are sent before the frame runs, so an action that looked just at the state
    // at the frame's end would miss the tap.
    devices.Key(key, true);
    devices.Key(key, false);
    RunFrames(1);
  }

  void Rebind(std::string_view path, size_t index) {
    // Tests that call this run for 0.2 s afterwards, longer than waitAfterMatch, so that a match
    // has time to be applied.
    input.StartRebinding({.action = Action(path),
                          .bindingIndex = index,
                          .excluded = {"<Gamepad>/Start"},
                          .cancelControl = "<Keyboard>/escape",
                          .waitAfterMatch = 0.1f});
  }

  Input& input = Input::Get();
  VirtualDevices devices;
  std::map<std::string, std::vector<float>> records;
};

TEST_F(InputTest, ATapWithinOneFrameIsAPressAndARelease) {
  auto& jumps = Record("Player/Jump");
  auto& interactions = Record("Player/Interact");
  devices.Key("E", true);
  devices.Key("E", false);
  Tap("Space");
  // Jump reports both the press and the release, while Interact reports the press alone.
  EXPECT_THAT(jumps, ElementsAre(1, 0));
  EXPECT_THAT(interactions, ElementsAre(1));
  EXPECT_TRUE(Action("Player/Interact").WasPerformedThisFrame());
  RunFrames(1);
  // The flag lasts for one frame and must be gone in the next, even without new input.
  EXPECT_FALSE(Action("Player/Interact").WasPerformedThisFrame());
}

TEST_F(InputTest, KeysComposeADirectionAndSticksHaveADeadZone) {
  const InputAction& move = Action("Player/Move");
  devices.Key("W", true);
  devices.Key("D", true);
  RunFrames(1);
  // Two keys give a vector of length 1 and not of length 1.41, so a diagonal is no faster.
  EXPECT_THAT(move.ReadVector(), IsNear(Vec2(std::sqrt(0.5f)), 1e-4f));

  devices.Pad("lefty", -0.575f);
  devices.Pad("rightx", 1);
  RunFrames(1);
  // W and D are still down, but the stick replaces them. Its raw -0.575 becomes 0.5 upwards: the
  // sign is turned round and the value rescaled past the dead zone.
  EXPECT_THAT(move.ReadVector(), IsNear(Vec2(0, 0.5f), 1e-3f));
  EXPECT_THAT(Action("Player/Look").ReadVector(), IsNear(Vec2(280, 0), 0.1f));
  devices.Pad("lefty", 0.1f);
  RunFrames(1);
  // A small tilt must read as exactly zero, without falling back to the held keys.
  EXPECT_EQ(move.ReadVector(), Vec2(0));
}

TEST_F(InputTest, MouseMotionIsSummedOverAFrameAndThenEnds) {
  auto& looks = Record("Player/Look");
  devices.MoveMouse({50, 0});
  RunFrames(1);
  devices.MouseButton("right", true);
  RunFrames(1);
  // The mouse moved before the right button went down, and that motion must not be delivered late.
  EXPECT_THAT(looks, IsEmpty());
  devices.MoveMouse({60, 0});
  devices.MoveMouse({100, 0});
  RunFrames(3);
  // The two moves go from 50 to 60 to 100, 50 pixels in all, and arrive as one value of 10. The 0
  // follows in a frame without motion, and the third frame adds nothing.
  EXPECT_THAT(looks, ElementsAre(10, 0));
  // y went in as 0 and comes back as 720, so positions are counted upwards.
  EXPECT_EQ(input.MousePosition(), Vec2(100, 720));
}

TEST_F(InputTest, TheSchemeFollowsDeliberateUseOnly) {
  const PlayerInput& player = *Spawn("return object 'P' { PlayerInput {} }").Get<PlayerInput>();
  // A slight tilt, as a worn stick may give at rest, is no reason to change the scheme.
  devices.Pad("leftx", 0.1f);
  RunFrames(1);
  EXPECT_EQ(player.CurrentControlScheme(), "Keyboard And Mouse");
  devices.Pad("righttrigger", 1);
  // The mouse moves in the same frame as the trigger, yet the gamepad wins, since mere motion
  // isn't taken as deliberate use.
  devices.MoveMouse({200, 200});
  RunFrames(1);
  EXPECT_EQ(player.CurrentControlScheme(), "Gamepad");

  std::vector<Scheme> releasedUnder;
  Action("Player/ShootWeb").performed.Add(&input, [&] { releasedUnder.push_back(input.CurrentScheme()); });
  devices.Finger(0, {0.5f, 0.5f});
  RunFrames(1);
  EXPECT_EQ(player.CurrentControlScheme(), "Touch");
  // The held trigger is let go before the scheme changes, so a listener to the release still sees
  // the gamepad as current.
  EXPECT_THAT(releasedUnder, ElementsAre(Scheme::Gamepad));
}

TEST_F(InputTest, UnpluggingAndLosingFocusLetGo) {
  auto& shots = Record("Player/ShootWeb");
  // The second round shows that a pad works again after it was unplugged. In each round the
  // trigger is never released by hand, so the 0 comes from the unplugging.
  for (int round = 0; round < 2; ++round) {
    devices.Pad("righttrigger", 1);
    RunFrames(1);
    devices.UnplugPad();
    RunFrames(1);
    EXPECT_EQ(input.CurrentScheme(), Scheme::KeyboardAndMouse);
  }
  EXPECT_THAT(shots, ElementsAre(1, 0, 1, 0));

  auto& sprints = Record("Player/Sprint");
  devices.Key("Left Shift", true);
  devices.Focus(false);
  RunFrames(1);
  // The key went down and the focus was lost in one frame, and still both the press and the
  // release are reported.
  EXPECT_THAT(sprints, ElementsAre(1, 0));
}

TEST_F(InputTest, ADisabledPlayerLetsGoAndAHeldKeyIsNoNewPress) {
  PlayerInput& player = *Spawn("return object 'P' { PlayerInput {} }").Get<PlayerInput>();
  auto& moves = Record("Player/Move");
  auto& backs = Record("UI/Back");
  devices.Key("D", true);
  RunFrames(1);
  player.SetEnabled(false);
  devices.Key("Escape", true);
  RunFrames(1);
  player.SetEnabled(true);
  RunFrames(1);
  // Disabling lets go of D with a 0, and enabling brings the held direction back. Escape was
  // pressed while the player was disabled, so holding it on must not count as going back.
  EXPECT_THAT(moves, ElementsAre(1, 0, 1));
  EXPECT_THAT(backs, IsEmpty());
}

// Blocked in the middle of a listener, as a window that a key opens blocks play: the press that unblocks is
// no press of the blocked action, and a pull held meanwhile comes back as a hold.
TEST_F(InputTest, ABlockedActionIsOffWhateverItsSwitchAndWhatIsHeldComesBackAsAHold) {
  InputAction& jump = Action("Player/Jump");
  InputAction& pull = Action("Player/ShootWeb");
  auto& jumps = Record("Player/Jump");
  std::vector<std::pair<float, bool>> pulls;
  pull.performed.Add(&input, [&](const InputContext& c) { pulls.emplace_back(c.ReadFloat(), c.resumed); });
  Action("UI/Back").performed.Add(&input, [&] {
    jump.SetBlocked(false);
    pull.SetBlocked(false);
  });
  jump.SetBlocked(true);
  pull.SetBlocked(true);
  // Enabling a blocked action doesn't unblock it: the block is kept apart from the switch.
  jump.Enable();
  devices.Pad("righttrigger", 1);
  devices.Pad("a", 1);
  RunFrames(1);
  EXPECT_FALSE(jump.IsEnabled());
  // This press reaches UI/Back, whose listener lifts both blocks while input is still being handed
  // out.
  devices.Pad("b", 1);
  RunFrames(2);
  devices.Pad("a", 0);
  devices.Pad("righttrigger", 0);
  RunFrames(1);
  devices.Pad("a", 1);
  RunFrames(1);
  // The held jump isn't reported as a press when the block is lifted; its release gives the 0 and
  // the new press the 1. The pull comes back at once, marked as resumed, and its later release
  // isn't marked.
  EXPECT_THAT(jumps, ElementsAre(0, 1));
  EXPECT_THAT(pulls, ElementsAre(std::pair(1.0f, true), std::pair(0.0f, false)));
}

TEST_F(InputTest, RebindingTakesOnlyAFittingControlAndKeepsItFromOtherActions) {
  auto& interactions = Record("Player/Interact");
  auto& backs = Record("UI/Back");
  const auto& bindings = Action("Player/Jump").bindings;

  Rebind("Player/Jump", 0);
  // Escape is the cancel control, so the binding stays as it was, and the same key must not reach
  // UI/Back either.
  Tap("Escape");
  EXPECT_FALSE(input.IsRebinding());
  EXPECT_EQ(bindings[0].EffectivePath(), "<Keyboard>/space");

  Rebind("Player/Jump", 1);
  // Binding 1 is for the gamepad. Start is excluded, a stick's axis is no button and E belongs to
  // the keyboard, so the rebinding goes on waiting after 0.2 s.
  devices.Pad("start", 1);
  devices.Pad("leftx", 1);
  Tap("E");
  RunFor(0.2f);
  EXPECT_TRUE(input.IsRebinding());
  devices.Pad("lefttrigger", 0.6f);
  devices.Pad("x", 1);
  RunFor(0.2f);
  // The button pressed fully is taken over the trigger that was pulled to 0.6 just before it.
  EXPECT_EQ(bindings[1].EffectivePath(), "<Gamepad>/x");
  // E was tapped during the rebinding and is bound to Interact, yet nothing was performed: input
  // is withheld from the actions meanwhile.
  EXPECT_THAT(interactions, IsEmpty());
  EXPECT_THAT(backs, IsEmpty());
}

TEST_F(InputTest, RebindingRefusesWhatAnotherActionKeepsAndSaysWhoKeepsIt) {
  // The second asset brings in Photo/Pause and Console/Open, which refuse their controls even when
  // keptBy is empty.
  input.SetAssets({Evaluate<std::shared_ptr<InputActionAsset>>("return import 'input/game'"),
                   Evaluate<std::shared_ptr<InputActionAsset>>("return import 'input/photo_mode'")});
  std::vector<std::string> refusals;
  const auto rebind = [&](std::string_view path, size_t index, std::vector<Ref<InputAction>> keptBy) {
    input.StartRebinding({.action = Action(path),
                          .bindingIndex = index,
                          .keptBy = std::move(keptBy),
                          .cancelControl = "<Keyboard>/escape",
                          .waitAfterMatch = 0.1f,
                          .onRefused = [&](const Control& control, const InputAction& keeper) {
                            refusals.push_back(control.Path() + " " + keeper.Path());
                          }});
  };
  const auto press = [&](const std::string& button) {
    devices.Pad(button, 1);
    RunFrames(1);
    devices.Pad(button, 0);
    RunFor(0.2f);
  };

  rebind("Player/Jump", 0, {});
  for (const char* key : {"P", "`", "F12"}) Tap(key);
  RunFor(0.2f);
  // A refused control doesn't end the rebinding, so the player can simply try another.
  EXPECT_TRUE(input.IsRebinding());
  Tap("J");
  RunFor(0.2f);
  EXPECT_EQ(Action("Player/Jump").bindings[0].EffectivePath(), "<Keyboard>/j");

  // A window's opener can't be its closer, which would shut it in the same press.
  rebind("Player/ShowControls", 1, {Action("UI/Back")});
  press("back");
  press("b");
  EXPECT_TRUE(input.IsRebinding());
  press("dpleft");
  EXPECT_EQ(Action("Player/ShowControls").bindings[1].EffectivePath(), "<Gamepad>/dpleft");
  // The last refusal is owed to keptBy, which names UI/Back for the second rebinding. Controls are
  // reported by their lower case paths, whatever the case of the key's name.
  EXPECT_THAT(refusals, ElementsAre("<Keyboard>/p Photo/Pause", "<Keyboard>/` Console/Open",
                                    "<Keyboard>/f12 Console/Open", "<Gamepad>/back Photo/Pause",
                                    "<Gamepad>/b UI/Back"));
}

TEST_F(InputTest, LosingTheGamepadCancelsARebindingThatWaitsForIt) {
  int cancels = 0;
  const auto unplugWhileRebinding = [&](size_t index) {
    devices.PlugPad();
    RunFrames(1);
    input.StartRebinding(
        {.action = Action("Player/Jump"), .bindingIndex = index, .onCancel = [&] { ++cancels; }});
    devices.UnplugPad();
    RunFrames(1);
    return input.IsRebinding();
  };
  // Binding 0 waits for a key, so losing the pad doesn't matter to it and it has to be cancelled
  // by hand. Binding 1 waits for the pad and is cancelled by the unplugging, which makes two
  // cancels in all.
  EXPECT_TRUE(unplugWhileRebinding(0));
  input.CancelRebinding();
  EXPECT_FALSE(unplugWhileRebinding(1));
  EXPECT_EQ(cancels, 2);
}

TEST_F(InputTest, OverridesSurviveAsJsonAndDamageCostsOnlyItsEntry) {
  InputAction& jump = Action("Player/Jump");
  ASSERT_TRUE(jump.ApplyOverride(0, "<Keyboard>/J"));
  ASSERT_TRUE(Action("Player/Move").ApplyOverride(0, ""));
  std::string saved = WriteOverrides(input);
  // Puts five bad entries in front of the good ones: a bare number, an action that isn't a string,
  // an unknown action, an unknown key and a control that doesn't fit a jump. Reading must skip
  // them and still reach the rest.
  saved.insert(saved.find('[') + 1, R"(7, {"action": 3}, {"action": "No/Such", "id": "", "path": ""},
    {"action": "Player/Sprint", "id": "Player/Sprint <Keyboard>/left shift", "path": "<Keyboard>/no key"},
    {"action": "Player/Jump", "id": "Player/Jump <Gamepad>/a", "path": "<Mouse>/delta"},)");

  for (const char* rubbish : {"", "{", "[1]", R"({"bindings": 4})"}) {
    ReadOverrides(input, rubbish);
    // Reading starts by dropping the current overrides, so even unreadable text leaves Jump on its
    // default key.
    EXPECT_EQ(jump.bindings[0].EffectivePath(), "<Keyboard>/space");
  }
  ReadOverrides(input, saved);
  EXPECT_EQ(Action("Player/Sprint").bindings[0].EffectivePath(), "<Keyboard>/left shift");
  EXPECT_EQ(jump.bindings[1].EffectivePath(), "<Gamepad>/a");
  // An empty path is an override too: it leaves \"up\" without a key, while \"left\" keeps its
  // default.
  EXPECT_THAT(InputPrompts::Get().SpriteTags("Player/Move/up"), HasSubstr("name=\"\""));
  EXPECT_THAT(InputPrompts::Get().SpriteTags("Player/Move/left"), HasSubstr("<Keyboard>/a"));

  auto& jumps = Record("Player/Jump");
  Tap("Space");
  Tap("J");
  // One press and one release come from J; the tap on Space adds nothing because the override
  // replaces the default.
  EXPECT_THAT(jumps, ElementsAre(1, 0));
}

TEST_F(InputTest, DamagedSavedBindingsAreKeptAsideAndEveryWholeEntryIsRead) {
  ASSERT_TRUE(Action("Player/Jump").ApplyOverride(0, "<Keyboard>/J"));
  ASSERT_TRUE(Action("Player/Sprint").ApplyOverride(0, "<Keyboard>/K"));
  const std::string whole = WriteOverrides(input);
  // Cutting off the last ten characters breaks the end of the JSON, so one of the two entries is
  // still whole.
  const std::string cut = whole.substr(0, whole.size() - 10);
  Preferences& preferences = world.Get<Preferences>();
  preferences.Save("Button-Rebinds", cut);

  const LogCapture log;
  // Run twice, as when a second scene loads. The damaged text must be set aside once, with one
  // warning, and not again under a second name.
  for (int scene = 0; scene < 2; ++scene) InputPrompts::Get().InitializePlayerInput();
  size_t overrides = 0;
  for (const InputAction* action : input.Actions())
    overrides += std::ranges::count_if(action->bindings, [](auto& b) { return b.override.has_value(); });
  EXPECT_EQ(overrides, 1u);
  EXPECT_EQ(preferences.Load<std::string>("Button-Rebinds.damaged-1", ""), cut);
  EXPECT_FALSE(preferences.Has("Button-Rebinds.damaged-2"));
  EXPECT_EQ(log.warnings.size(), 1u);
  // The stored bindings have been replaced by text that can be read, so the next start finds no
  // damage.
  EXPECT_TRUE(ReadOverrides(input, preferences.Load<std::string>("Button-Rebinds", "")));
}

TEST_F(InputTest, UnknownNamesAreBadContent) {
  // Misspelt actions and controls stop the content from loading, with the wrong name in the
  // message, instead of leaving an action that never fires.
  EXPECT_THAT(
      FailureOf([&] { Spawn("return object 'P' { PlayerInput { events = { { action = 'UI/Bak' } } } }"); }),
      HasSubstr("UI/Bak"));
  EXPECT_THAT(FailureOf([&] {
                Evaluate<std::shared_ptr<InputAction>>("return InputAction { { path = '<Mouse>/tail' } }");
              }),
              HasSubstr("<Mouse>/tail"));
}

}  // namespace
}  // namespace Engine
