#pragma once

#include <string>

#include "engine/audio/sound_bus.h"
#include "game/core/singleton.h"

namespace Scripts::Singletons {

enum class LevelMusic { Menu, Tutorial, Level1, Level2 };

struct BusStruct {
  Ref<SoundBus> music, master, sound, soundGame, ui, dialogue, trailer;
};

struct MusicStruct {
  SoundInstance music_menu, music_tutorial, music_level_1, music_level_2, music_trailer;
};

struct SnapshotStruct {
  SoundInstance pause, inside_temple;
};

struct GeneralSoundStruct {
  SoundInstance respawn, fire_hurt, underwater_amp_loop;
};

struct SpeakSoundStruct {
  SoundInstance Ant, Bee, Fly, Spider;
};

/// The game's way to the mixer: volumes, music, snapshots, and the sounds that have no place in the world.
class MusicController : public Singleton<MusicController> {
 public:
  static void Describe(Type<MusicController>& type);

  const BusStruct& BusList() const { return busList_; }
  const GeneralSoundStruct& GeneralSoundList() const { return generalSoundList_; }
  /// Applies the volume settings.
  void UpdateBusList();

  /// Fades the other pieces out. The same piece, if it is playing, just goes on.
  void StartMusic(LevelMusic levelMusic);
  /// All but the trailer's.
  void StopMusic();
  void PlayTrailerMusic();
  void StopTrailerMusic();
  /// Muffles the music and holds the game's sounds.
  void Pause();
  void Continue();
  /// 1 inside the temple, 0 outside.
  void SetTempleParameter(int value);
  void SetLevel1Area(int value);
  void SetLevel2Area(int value);

  /// Starts a new instance of the event at this path.
  SoundInstance PlaySound(const std::string& soundName);
  void PlaySoundNoReturn(const std::string& soundName) { PlaySound(soundName); }
  /// "ant", "bee" or "fly", in any letter case; every other name is a spider.
  void PlaySpeakSound(std::string soundName);
  void StopAllSpeakSounds();
  void StartUnderwater();
  void StopUnderwater();
  void ClickSound();
  void SelectSound();
  void PageChangeSound();

  std::string clickSoundRef = "event:/ui/click";
  std::string selectSoundRef = "event:/ui/select";
  std::string pageChangeSoundRef = "event:/ui/page_change";

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFocusChanged(bool hasFocus) override;
  void OnSuspendChanged(bool suspended) override;

  void Initialize();
  void InitializeBusList();
  void InitializeMusicList();
  void InitializeSnapShotList();
  void InitializeGeneralSounds();
  void InitializeSpeakSounds();
  void PlayOnly(const SoundInstance* piece);

  BusStruct busList_;
  MusicStruct musicList_;
  SnapshotStruct snapshotList_;
  GeneralSoundStruct generalSoundList_;
  SpeakSoundStruct speakSounds_;
};

}  // namespace Scripts::Singletons
