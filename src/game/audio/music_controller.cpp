/*
 * Creates the game's long-lived sound instances and looks up the mixer buses once, then starts,
 * stops and adjusts them on request. Volumes come from the settings controller, both at creation
 * and whenever it reports a change. Level music goes through PlayOnly, which keeps at most one of
 * the four level pieces requested at a time, while the trailer piece is run separately. Pausing
 * combines a mixer snapshot with a halt of the game's sound bus.
 */
#include "game/audio/music_controller.h"

#include <cctype>

#include "engine/audio/audio_system.h"
#include "engine/scene/type.h"
#include "game/settings/settings_controller.h"

namespace Scripts::Singletons {

namespace {

constexpr std::string_view kTempleIntensity = "inside_temple_intensity";

SoundInstance Create(std::string_view path) { return AudioSystem::Get().CreateInstance(path); }

void StartUnlessPlaying(const SoundInstance& instance) {
  // Starting is skipped for an instance that is already playing, so repeated requests for the same
  // music or speech loop don't begin it anew.
  if (instance.State() != PlaybackState::Playing) instance.Start();
}

}  // namespace

ENGINE_TYPE(MusicController);

void MusicController::Describe(Type<MusicController>& type) {
  using Self = MusicController;
  type.Inherit<Singleton>()
      .Field("clickSoundRef", &Self::clickSoundRef)
      .Field("selectSoundRef", &Self::selectSoundRef)
      .Field("pageChangeSoundRef", &Self::pageChangeSoundRef)
      .Operation("UpdateBusList", &Self::UpdateBusList)
      .Operation("StartMusic", &Self::StartMusic)
      .Operation("StopMusic", &Self::StopMusic)
      .Operation("PlayTrailerMusic", &Self::PlayTrailerMusic)
      .Operation("StopTrailerMusic", &Self::StopTrailerMusic)
      .Operation("Pause", &Self::Pause)
      .Operation("Continue", &Self::Continue)
      .Operation("SetTempleParameter", &Self::SetTempleParameter)
      .Operation("SetLevel1Area", &Self::SetLevel1Area)
      .Operation("SetLevel2Area", &Self::SetLevel2Area)
      .Operation("PlaySound", &Self::PlaySoundNoReturn)
      .Operation("PlaySoundNoReturn", &Self::PlaySoundNoReturn)
      .Operation("PlaySpeakSound", &Self::PlaySpeakSound)
      .Operation("StopAllSpeakSounds", &Self::StopAllSpeakSounds)
      .Operation("StartUnderwater", &Self::StartUnderwater)
      .Operation("StopUnderwater", &Self::StopUnderwater)
      .Operation("ClickSound", &Self::ClickSound)
      .Operation("SelectSound", &Self::SelectSound)
      .Operation("PageChangeSound", &Self::PageChangeSound);
}

void MusicController::OnCreate() {
  Singleton::OnCreate();
  // A duplicate that is not the singleton's instance creates no sounds and leaves its buses null.
  if (IsInstance()) Initialize();
}

void MusicController::OnEnable() {
  if (auto settings = SettingsController::Instance()) {
    settings->OnSettingsUpdated.Add(this, &MusicController::UpdateBusList);
  }
}

void MusicController::OnDisable() {
  if (auto settings = SettingsController::Instance()) settings->OnSettingsUpdated.Remove(this);
}

void MusicController::OnFocusChanged(bool hasFocus) {
  // The bus is null until Initialize has run, and stays null in a duplicate. OnSuspendChanged sets
  // the same pause flag, so whichever of the two was called last decides whether the music is
  // held.
  if (busList_.music) busList_.music->SetPaused(!hasFocus);
}

void MusicController::OnSuspendChanged(bool suspended) {
  if (busList_.music) busList_.music->SetPaused(suspended);
}

void MusicController::Initialize() {
  InitializeBusList();
  InitializeMusicList();
  InitializeSnapShotList();
  InitializeGeneralSounds();
  InitializeSpeakSounds();
}

void MusicController::InitializeBusList() {
  AudioSystem& audio = AudioSystem::Get();
  // The dialogue entry has a "vca:" path rather than a "bus:" one, but is fetched and given its
  // volume in the same way as the others.
  busList_ = {
      .music = audio.Bus("bus:/music"),
      .master = audio.Bus("bus:/"),
      .sound = audio.Bus("bus:/sounds"),
      .soundGame = audio.Bus("bus:/sounds/game"),
      .ui = audio.Bus("bus:/ui"),
      .dialogue = audio.Bus("vca:/dialog_volume"),
      .trailer = audio.Bus("bus:/idle_trailer"),
  };
  // The volumes can be applied as soon as the buses are known, since this call uses no sound
  // instances.
  UpdateBusList();
}

void MusicController::InitializeMusicList() {
  // The tutorial and the first level share an event path but have separate instances. Going from
  // one to the other therefore stops one and starts the other, rather than letting the music run
  // on.
  musicList_ = {
      .music_menu = Create("event:/music/menu/main"),
      .music_tutorial = Create("event:/music/level1/main"),
      .music_level_1 = Create("event:/music/level1/main"),
      .music_level_2 = Create("event:/music/level2/main"),
      .music_trailer = Create("event:/idle_trailer/idle_trailer_varnik"),
  };
}

void MusicController::InitializeSnapShotList() {
  snapshotList_ = {.pause = Create("snapshot:/pause"), .inside_temple = Create("snapshot:/inside_temple")};
}

void MusicController::InitializeGeneralSounds() {
  generalSoundList_ = {
      .respawn = Create("event:/game/general/respawn"),
      .fire_hurt = Create("event:/character/spider/fire_hurt"),
      .underwater_amp_loop = Create("event:/ambience/underwater_amb_loop"),
  };
}

void MusicController::InitializeSpeakSounds() {
  speakSounds_ = {
      .Ant = Create("event:/character/ant/speak_loop"),
      .Bee = Create("event:/character/bee/speak_loop"),
      .Fly = Create("event:/character/fly/speak_loop"),
      .Spider = Create("event:/character/spider/speak_loop"),
  };
}

void MusicController::UpdateBusList() {
  // Needs a live SettingsController and buses that are already looked up, as neither is checked
  // here. The soundGame bus gets no volume of its own; its path lies below that of the sound bus.
  const SettingsController& settings = *SettingsController::Instance();
  busList_.master->SetVolume(settings.MasterVolume());
  busList_.music->SetVolume(settings.MusicVolume());
  busList_.sound->SetVolume(settings.SoundVolume());
  busList_.ui->SetVolume(settings.UiVolume());
  busList_.dialogue->SetVolume(settings.DialogueVolume());
  busList_.trailer->SetVolume(settings.TrailerVolume());
}

void MusicController::StartMusic(LevelMusic levelMusic) {
  // Lifts a pause that may still be in force, for example when a level is left from the pause
  // menu; otherwise the snapshot and the held game sounds would carry over into the new scene.
  Continue();
  switch (levelMusic) {
    case LevelMusic::Menu:
      return PlayOnly(&musicList_.music_menu);
    case LevelMusic::Tutorial:
      return PlayOnly(&musicList_.music_tutorial);
    case LevelMusic::Level1:
      return PlayOnly(&musicList_.music_level_1);
    case LevelMusic::Level2:
      PlayOnly(&musicList_.music_level_2);
      AudioSystem::Get().SetGlobalParameter(kTempleIntensity, 1);
      // The second level begins outside the temple, so a snapshot left running from an earlier
      // visit is stopped and the music's parameter goes back to 0.
      return SetTempleParameter(0);
  }
  // Reached by a value outside the enumeration, such as one cast from an integer. By then Continue
  // has already run, but no music has been changed.
  throw std::out_of_range("levelMusic");
}

void MusicController::StopMusic() { PlayOnly(nullptr); }

void MusicController::PlayOnly(const SoundInstance* piece) {
  for (const SoundInstance* other : {&musicList_.music_menu, &musicList_.music_tutorial,
                                     &musicList_.music_level_1, &musicList_.music_level_2}) {
    // Each piece is told to stop unless it is the wanted one. A null piece matches none of them,
    // which is how StopMusic silences all four.
    if (other != piece) other->Stop();
  }
  if (piece) StartUnlessPlaying(*piece);
}

void MusicController::PlayTrailerMusic() { musicList_.music_trailer.Start(); }

void MusicController::StopTrailerMusic() { musicList_.music_trailer.Stop(); }

void MusicController::Pause() {
  snapshotList_.pause.Start();
  // The UI bus is not held, so menu sounds can still play while the game is paused.
  busList_.soundGame->SetPaused(true);
}

void MusicController::Continue() {
  snapshotList_.pause.Stop();
  busList_.soundGame->SetPaused(false);
}

void MusicController::SetTempleParameter(int value) {
  musicList_.music_level_2.SetParameter("temple", static_cast<float>(value));
  // The parameter is set before the snapshot starts, so that it begins with the right intensity.
  // The same name is also set globally when the second level's music starts.
  snapshotList_.inside_temple.SetParameter(kTempleIntensity, static_cast<float>(value));
  // Just the value 1 starts the snapshot; 0 and every other number stop it, though the number
  // itself is still passed on to both parameters.
  if (value == 1) {
    snapshotList_.inside_temple.Start();
  } else {
    snapshotList_.inside_temple.Stop();
  }
}

void MusicController::SetLevel1Area(int value) {
  musicList_.music_level_1.SetParameter("lv1_area", static_cast<float>(value));
}

void MusicController::SetLevel2Area(int value) {
  musicList_.music_level_2.SetParameter("lv2_area", static_cast<float>(value));
}

SoundInstance MusicController::PlaySound(const std::string& soundName) {
  return AudioSystem::Get().PlayOneShot(soundName);
}

void MusicController::PlaySpeakSound(std::string soundName) {
  // The cast to unsigned char is needed because std::tolower has undefined behaviour for negative
  // values, which a plain char outside ASCII may have.
  for (char& letter : soundName) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  if (soundName == "ant") return StartUnlessPlaying(speakSounds_.Ant);
  if (soundName == "bee") return StartUnlessPlaying(speakSounds_.Bee);
  if (soundName == "fly") return StartUnlessPlaying(speakSounds_.Fly);
  // "Ant" and "ANT" have matched above; an unknown or empty name ends up here.
  StartUnlessPlaying(speakSounds_.Spider);
}

void MusicController::StopAllSpeakSounds() {
  for (const auto* loop : {&speakSounds_.Ant, &speakSounds_.Bee, &speakSounds_.Fly, &speakSounds_.Spider}) {
    loop->Stop();
  }
}

void MusicController::StartUnderwater() { generalSoundList_.underwater_amp_loop.Start(); }

void MusicController::StopUnderwater() { generalSoundList_.underwater_amp_loop.Stop(); }

void MusicController::ClickSound() { PlaySound(clickSoundRef); }

void MusicController::SelectSound() { PlaySound(selectSoundRef); }

void MusicController::PageChangeSound() {
  // PlaySound would start the event at once, whereas this one needs its parameter set before it
  // starts, so it makes its own instance.
  const SoundInstance sound = Create(pageChangeSoundRef);
  sound.SetParameter("menu_index", 1);
  sound.Start();
}

}  // namespace Scripts::Singletons
