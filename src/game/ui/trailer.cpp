#include "game/ui/trailer.h"

#include "engine/animation/video_player.h"
#include "engine/storage/stores.h"
#include "game/audio/music_controller.h"

namespace Scripts {

using Singletons::MusicController;

void ResetSavedLook() {
  constexpr std::pair<const char*, int> kDefaults[] = {{"BodyColor", 3}, {"LegColor", 3},  {"JointColor", 0},
                                                       {"WebColor", 0},  {"HatColor1", 0}, {"HatColor2", 0},
                                                       {"Hat", 0}};
  for (const auto& [key, index] : kDefaults) World::Current().Get<SaveStore>().Save(key, index);
}

void StartTrailerPlayback(VideoPlayer& video) {
  MusicController& music = *MusicController::Instance();
  music.StopMusic();
  music.StopTrailerMusic();
  video.Stop();
  video.Play();
  music.PlayTrailerMusic();
}

void StopTrailerPlayback(VideoPlayer& video) {
  video.Stop();
  MusicController::Instance()->StopTrailerMusic();
  MusicController::Instance()->StartMusic(Singletons::LevelMusic::Menu);
}

}  // namespace Scripts
