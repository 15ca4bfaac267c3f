// What both main menus do around their trailer.
#pragma once

namespace Engine {
class VideoPlayer;
}

namespace Scripts {

/// Plays the video and its music from their start, in place of the menu's music.
void StartTrailerPlayback(Engine::VideoPlayer& video);
void StopTrailerPlayback(Engine::VideoPlayer& video);

}  // namespace Scripts
