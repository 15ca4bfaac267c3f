#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

/// Reads the pictures of an Ogg Theora video, as four bytes a pixel from the top row down.
class VideoDecoder {
 public:
  /// Throws unless the bytes begin as such a video.
  explicit VideoDecoder(std::string bytes);
  ~VideoDecoder();

  IVec2 Size() const;
  double FramesPerSecond() const;
  /// False at the end, or where the rest is damaged.
  bool NextFrame();
  std::vector<uint8_t> Pixels() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// Writes what `VideoDecoder` reads.
class VideoEncoder {
 public:
  /// Each side must be a multiple of 16; `quality` runs from 0 to 63.
  VideoEncoder(IVec2 size, int framesPerSecond, int quality);
  ~VideoEncoder();

  void AddFrame(std::span<const uint8_t> pixels);
  /// The whole file.
  std::string Finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Engine
