/*
 * Runs a table of Lua cases, each of which removes or empties something that a scene normally
 * provides and then uses the feature that relies on it. A case passes when its script ends without
 * an error and its assertions about the rest of the operation hold.
 */
#include "tests/support/world_test.h"
#include "tools/playtest/playtest.h"

namespace Engine {
namespace {

// A reference that a scene may leave out: the step that needs it is skipped, without an error, and the rest
// of the operation still happens. Each case takes it away, and then does what needs it.
struct Case {
  // Shown with a failure, to tell the cases apart.
  const char* name;
  // Runs in the yard scene after its first 0.3 seconds, unless it starts another scene itself.
  const char* script;
};

// A case that changes a shared asset must put it back even when a step fails. The palette case
// therefore runs its steps in pcall, restores the materials and only then asserts.
constexpr Case kCases[] = {
    {"a conversation's end without the player's interaction trigger", R"(
      find("Player/SpiderInteraction"):Destroy()
      wait()
      local game = find("GameController").GameController
      game:StartDialogue()
      game:EndDialogue()
      assert(game.State == "Running" and find("GameplayUI").active))"},
    {"emote cues without their sounds", R"(
      local emotes = find("Player").SpiderEmotes
      emotes:SetWalkingState() -- Sounds on.
      emotes.emoteSoundRefs = nil
      sounds()
      for _, cue in ipairs { "Hi", "Yes", "SleepZzz", "CoffeeDrink", "WeWillRockYouClap" } do emotes["Play" .. cue .. "Sound"](emotes) end
      emotes:StopSleepZzzSound()
      emotes:StopCoffeeDrinkSound()
      wait()
      assert(#sounds() == 0))"},
    {"AutoDisable in a scene without a player", R"(
      start "MainMenu"
      spawn [[return object "Far" { AutoDisable { gameObjectsToDisable = { ref "Lamp" } }, object "Lamp" {} }]]
      wait(0.2)
      assert(not find("Far/Lamp").active))"},
    {"an empty web palette", R"(
      local steer, webs = include "lib/steer", find("WebController").WebController
      spawn [[return object "Wall" { at = { 0, 5, 14 }, layer = "Ground", BoxCollider { size = { 20, 6, 1 } } }]]
      steer.quick_build(vec(-3, 5, 13.5))
      local palette = find("Templates/WebThread").WebThread.colorPalette
      local materials = palette.materials
      palette.materials = {}
      local ok, error = pcall(function()
        webs:SetWebColor(2)
        steer.quick_build(vec(3, 5, 13.5))
      end)
      palette.materials = materials -- The palette is shared.
      assert(ok, error)
      assert(#find_all "WebThread" == 2, "the second web was not built"))"},
    {"an empty marker-size curve", R"(
      local webs = find("WebController").WebController
      webs.webTargetSize = {}
      wait(0.3)
      assert(webs.WebTargetActive))"},
};

TEST(MissingReferences, TheStepThatNeedsOneIsSkipped) {
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.name);
    // A new playtest for each case, so that an object destroyed in one is there again in the next.
    // The std::string is needed because two character pointers can't be added.
    Playtest().Run(std::string(R"(start "scenes/yard.lua" wait(0.3) )") + each.script);
  }
}

}  // namespace
}  // namespace Engine
