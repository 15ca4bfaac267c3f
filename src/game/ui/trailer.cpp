/*
 * Swaps the menu's music for the trailer's while a video plays, and goes back to the menu's track
 * when the video is stopped.
 */
#include "game/ui/trailer.h"

#include "engine/animation/video_player.h"
#include "game/audio/music_controller.h"

namespace Scripts {

using Singletons::MusicController;

void StartTrailerPlayback(VideoPlayer& video) {
  MusicController& music = *MusicController::Instance();
  music.StopMusic();
  music.StopTrailerMusic();
  // Stopped first, so that a video already running starts over.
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
