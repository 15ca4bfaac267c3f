#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/score.h"

namespace Engine {

/// Plays a score live on a synthesiser, a channel for each layer. The notes start over at the end
/// while the last ones ring on, so the loop has no seam.
class ScorePlayer {
 public:
  static constexpr int kRate = 44100;

  explicit ScorePlayer(Score score);
  ~ScorePlayer();

  /// Fades a layer toward `level`, 0 to 1. Safe to call while another thread renders.
  void SetLayerLevel(size_t layer, float level) { targets_.at(layer) = level; }

  /// Fills `out` with the next interleaved stereo frames. The first call loads the instruments.
  void Render(std::span<int16_t> out);

 private:
  class Synthesizer;

  /// A key going down, or up when the velocity is 0.
  struct Cue {
    int64_t frame;
    int channel, key, velocity;
  };

  void Prepare();
  void AddCues(int channel, const Phrase& phrase, double beats);
  void FadeLayers(float seconds);
  int64_t FrameOf(double beat) const;

  Score score_;
  std::unique_ptr<Synthesizer> synthesizer_;
  std::array<std::atomic<float>, Score::kMaxLayers> targets_{};
  std::array<float, Score::kMaxLayers> levels_{};
  std::vector<Cue> cues_;
  size_t nextCue_ = 0;
  int64_t frame_ = 0;
  int64_t loopFrames_ = 1;
};

}  // namespace Engine
