/*
 * Drives the music controller through its public calls and judges it by what the audio system
 * starts, pauses and keeps playing. The fixture spawns the settings and music controllers and
 * records the path of each sound as it starts. Started runs a frame and hands over that record,
 * while RunFor gives fades time to finish before instances are counted.
 */
#include "game/audio/music_controller.h"

#include "engine/audio/audio_system.h"
#include "game/settings/settings_controller.h"
#include "tests/support/world_test.h"

namespace Scripts::Singletons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MusicControllerTest : public ProjectTest {
 protected:
  MusicControllerTest() {
    Spawn(
        R"(return { object "SettingsController" { SettingsController {} }, object "Music" { MusicController {} } })");
    audio.started.Add(&audio, [this](const std::string& path) { started_.push_back(path); });
  }

  static MusicController& Music() { return *MusicController::Instance(); }

  /// What has been started since the last call; then a frame passes.
  std::vector<std::string> Started() {
    // The frame runs before the list is taken, so sounds started during it belong to this result.
    // The exchange leaves the list empty for the next call.
    RunFrames(1);
    return std::exchange(started_, {});
  }

  AudioSystem& audio = AudioSystem::Get();

 private:
  std::vector<std::string> started_;
};

TEST_F(MusicControllerTest, APieceIsRestartedOnlyWhenItIsNotPlaying) {
  Music().StartMusic(LevelMusic::Tutorial);
  EXPECT_THAT(Started(), ElementsAre("event:/music/level1/main"));
  Music().StartMusic(LevelMusic::Tutorial);
  EXPECT_THAT(Started(), IsEmpty());

  // Coming straight back to the tutorial must start it afresh, because the instance still heard is
  // on its way out.
  Music().StartMusic(LevelMusic::Level1);
  Music().StartMusic(LevelMusic::Tutorial);
  EXPECT_EQ(Started().size(), 2) << "the tutorial's own instance was fading out";
  Music().PlayTrailerMusic();
  Music().StopMusic();
  RunFor(2);
  EXPECT_EQ(audio.PlayingCount(), 1) << "only the trailer goes on";
}

TEST_F(MusicControllerTest, StartingMusicEndsThePauseEvenForABadValue) {
  Music().Pause();
  EXPECT_THAT(Started(), ElementsAre("snapshot:/pause"));
  EXPECT_TRUE(audio.Bus("bus:/sounds/game").Paused());
  // The value 4 is refused with a failure, yet the pause must already be over by then, or the
  // game's sounds would stay paused.
  EXPECT_EQ(FailureOf([] { Music().StartMusic(static_cast<LevelMusic>(4)); }), "levelMusic");
  RunFor(1);
  EXPECT_FALSE(audio.Bus("bus:/sounds/game").Paused());
  EXPECT_EQ(audio.PlayingCount(), 0);
}

TEST_F(MusicControllerTest, OnlyTheValueOneIsInsideTheTemple) {
  Music().SetTempleParameter(1);
  EXPECT_THAT(Started(), ElementsAre("snapshot:/inside_temple"));
  Music().StartMusic(LevelMusic::Level2);
  EXPECT_EQ(audio.GlobalParameter("inside_temple_intensity"), 1);
  // The 0 stands for no call and checks what StartMusic left: one instance, so the temple snapshot
  // has ended. A 1 adds the snapshot to the music, and a 2 takes it away again.
  for (const auto& [value, playing] : {std::pair(0, 1), {1, 2}, {2, 1}}) {
    if (value != 0) Music().SetTempleParameter(value);
    RunFor(2);
    EXPECT_EQ(audio.PlayingCount(), playing) << value;
  }
}

TEST_F(MusicControllerTest, EachVolumeSettingReachesItsBus) {
  const std::pair<void (SettingsController::*)(float), const char*> routes[] = {
      {&SettingsController::SetMasterVolume, "bus:/"},
      {&SettingsController::SetMusicVolume, "bus:/music"},
      {&SettingsController::SetSoundVolume, "bus:/sounds"},
      {&SettingsController::SetUiVolume, "bus:/ui"},
      {&SettingsController::SetDialogueVolume, "vca:/dialog_volume"},
      {&SettingsController::SetTrailerVolume, "bus:/idle_trailer"},
  };
  // Each setter gets its own volume, from 0.125 up to 0.75, so a setting that reaches the wrong
  // bus shows. Steps of an eighth are exact in a float, which allows comparing for equality.
  for (float volume = 0; const auto& [set, bus] : routes) {
    (*SettingsController::Instance().*set)(volume += 0.125f);
    EXPECT_EQ(audio.Bus(bus).Volume(), volume) << bus;
  }
  // A volume set on the parent bus leaves the child's own value alone.
  EXPECT_EQ(audio.Bus("bus:/sounds/game").Volume(), 1);
}

TEST_F(MusicControllerTest, LosingFocusPausesOnlyTheMusic) {
  world.SetFocus(false);
  EXPECT_TRUE(audio.Bus("bus:/music").Paused());
  EXPECT_FALSE(audio.Bus("bus:/sounds/game").Paused());
  world.SetFocus(true);
  EXPECT_FALSE(audio.Bus("bus:/music").Paused());
}

TEST_F(MusicControllerTest, AVoiceIsChosenByNameAndNotRestarted) {
  for (const char* name : {"BEE", "bee", "ant", "Fly", "snail"}) {
    Music().PlaySpeakSound(name);
    RunFrames(1);
  }
  // Five names give four starts: case is ignored, so the second bee changes nothing, and the
  // unknown snail gets the spider's voice.
  EXPECT_THAT(Started(),
              ElementsAre("event:/character/bee/speak_loop", "event:/character/ant/speak_loop",
                          "event:/character/fly/speak_loop", "event:/character/spider/speak_loop"));
  Music().StopAllSpeakSounds();
  RunFor(0.3f);
  EXPECT_EQ(audio.PlayingCount(), 0);
}

}  // namespace
}  // namespace Scripts::Singletons
