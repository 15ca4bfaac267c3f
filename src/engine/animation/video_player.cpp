/*
 * Decodes a clip by a clock of its own and uploads the newest picture to the texture. The decoder
 * exists only while playing, so it doubles as the playing state.
 */
#include "engine/animation/video_player.h"

#include "engine/animation/theora.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace Engine {

ENGINE_TYPE(VideoPlayer);

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
  type.Field("clip", &VideoPlayer::clip)
      .Field("texture", &VideoPlayer::texture)
      .Property("IsPlaying", &VideoPlayer::IsPlaying)
      .Property("Frame", &VideoPlayer::Frame)
      .Operation("Play", &VideoPlayer::Play)
      .Operation("Stop", &VideoPlayer::Stop);
}

// Defined here, where `VideoDecoder` is a complete type, as the `unique_ptr` needs.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() {
  if (decoder_) return;
  time_ = 0;
  frame_ = 0;
  try {
    decoder_ = std::make_unique<VideoDecoder>(ReadFile(ContentFolder() / clip));
  } catch (const std::exception& failure) {
    LogWarning("The video {} can't be played: {}.", clip, failure.what());
  }
}

void VideoPlayer::Stop() { decoder_.reset(); }

void VideoPlayer::OnFrame() {
  if (!decoder_) return;
  const int shown = frame_;
  // Catches up after a slow frame: at 25 a second and 0.1 seconds, pictures 0 to 2 are decoded and
  // only the last is uploaded.
  for (; frame_ <= time_ * decoder_->FramesPerSecond(); ++frame_) {
    if (!decoder_->NextFrame()) return Stop();
  }
  time_ += Time::UnscaledDelta();
  if (frame_ != shown && texture) texture->SetPixels(decoder_->Size(), PixelFormat::Rgba, decoder_->Pixels());
}

}  // namespace Engine
