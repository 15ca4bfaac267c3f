/*
 * Plays whole scenes through Lua scripts to check what must hold across scene changes, pauses,
 * rewards and restarts from a saved file. Most checks are assertions inside the script. Where a
 * test needs an engine object or a prepared saves folder, the C++ side sets it up around the run.
 */
#include <fstream>

#include "game/audio/music_controller.h"
#include "game/core/singleton.h"
#include "tests/support/world_test.h"
#include "tools/playtest/playtest.h"

namespace Scripts {
namespace {

TEST(GameFlow, FiftySceneChangesLeaveOneOfEachManagerAndNoGrowth) {
  Playtest play;
  // The scene lies outside the content folder, so the script gets its full path from this function
  // and can compare it with scene().
  play.Define("hazards", 0,
              [](Values) { return Value((ContentFolder() / "../tests/play/scenes/hazards.lua").string()); });
  // Each round makes two changes, so 5 and 20 rounds make the fifty. The first ten let caches and
  // pools fill before the memory is measured; the other forty together may then add less than 512
  // KiB. Waiting for the cover to go keeps a change from starting during the fade of the last.
  play.Run(R"(
    start(hazards())
    local function there_and_back(times)
      for _ = 1, times do
        for _, next_scene in ipairs { "MainMenu", hazards() } do
          local scenes, left = find("SceneController").SceneController, scene()
          scenes:LoadScene(next_scene)
          wait_until(function() return scene() == next_scene end, 1)
          assert(scenes.LastScene == left)
          wait_until(function() return not find("SceneFade/Canvas/Cover").active end, 1)
        end
      end
    end
    there_and_back(5)
    local before = allocated_bytes()
    there_and_back(20)
    for _, manager in ipairs { "Settings", "Music", "Scene", "Game", "Camera" } do
      assert(#find_all(manager .. "Controller") == 1, manager)
    end
    assert(allocated_bytes() < before + 512 * 1024, allocated_bytes() - before))");
}

TEST(GameFlow, AMissingSceneIsAnErrorThatLeavesTheGamePlayable) {
  Playtest().Run(R"(
    start "scenes/hazards.lua"
    local errors = errors_of(function() find("SceneController").SceneController:LoadScene("Atlantis") wait(1) end)
    assert(#errors == 1 and errors[1]:find("Atlantis") and not find("SceneFade/Canvas/Cover").active))");
}

TEST(GameFlow, CoinsStopAtTheirLimitsAndRewardsAreAnnounced) {
  // 5 - 2 leaves 3 coins, and adding 2147483647 to them would overflow an int, so the sum must
  // stop at the largest one. The popup must still show 1.9 seconds after the quest and be gone at
  // 2.3.
  Playtest().Run(R"(
    start "scenes/hazards.lua"
    local game = find("GameController").GameController
    game:AddCoins(5) game:AddCoins(-2)
    assert(find("CoinsText").Text.text == "3")
    game:AddCoins(2147483647)
    assert(game.coins == 2147483647)

    local popup = find("Notification/Popup")
    game:QuestFinished("No such quest")
    assert(not popup.active)
    find("SettingsController").SettingsController:SetLanguageToGerman()
    game:QuestFinished("Workshop/Bell")
    wait(1.9)
    assert(popup.active and find("Popup/Words/Message").Text.text == "Du hast einen glänzenden Kiesel erhalten!")
    wait(0.4)
    assert(not popup.active))");
}

TEST(GameFlow, TheGamesSoundsStandFromTheFirstPauseAndGoOnAfterAReset) {
  Playtest play;
  play.Run(
      R"(start "scenes/hazards.lua" wait() find("GameController").GameController:PauseGame() wait(0.1))");
  // Held across the reset, so that the second check asks the very bus that was paused.
  const Ref<SoundBus> sounds = Singletons::MusicController::Instance()->BusList().soundGame;
  EXPECT_TRUE(sounds->Paused());
  play.Run(R"(find("GameController").GameController:ResetPlayer() wait(1))");
  EXPECT_FALSE(sounds->Paused());
}

TEST(GameFlow, BadStoredValuesTakeTheirDefaults) {
  const TemporaryFolder saves;
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // playtest reads it.
  std::ofstream(saves.Path() / "save.json")
      << R"({"MasterVolume": 7, "MusicVolume": "loud", "SoundVolume": 0.25,
    "QualityIndex": 4, "Language": 99, "FovZoom": 1e30, "FovZoomIndex": -1, "FollowCameraZoom": 0})";
  // SoundVolume is the one good value: that it is kept shows that a bad neighbour doesn't discard
  // the whole file.
  Playtest({.saves = saves.Path()}).Run(R"(
    start "scenes/hazards.lua"
    local s = find("SettingsController").SettingsController
    assert(s.MasterVolume == 1 and s.MusicVolume == 1 and s.SoundVolume == 0.25)
    assert(s.QualityIndex == 2 and s.Language == "English")
    assert(find("FollowCamera").VirtualCamera.fieldOfView == 55)
    assert(find("FollowCamera").ThirdPersonFollow.cameraDistance == 10))");
}

}  // namespace
}  // namespace Scripts
