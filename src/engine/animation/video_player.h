#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace Engine {

class Texture;
class VideoDecoder;

/// Plays a silent video into a texture, in real time. One that is missing or damaged ends with a warning.
class VideoPlayer : public Component {
 public:
  static void Describe(Type<VideoPlayer>& type);
  VideoPlayer();
  ~VideoPlayer() override;

  /// From the start, unless it is playing.
  void Play();
  void Stop();
  bool IsPlaying() const { return decoder_ != nullptr; }
  /// How many have been shown since `Play`.
  int Frame() const { return frame_; }

  std::string clip;  ///< A path from the content folder, such as "video/trailer.ogv".
  std::shared_ptr<Texture> texture;

 private:
  void OnFrame() override;
  void OnDisable() override { Stop(); }

  std::unique_ptr<VideoDecoder> decoder_;
  double time_ = 0;
  int frame_ = 0;
};

}  // namespace Engine
