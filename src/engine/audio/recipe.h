#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

template <class T>
class Type;

enum class Wave { Sine, Triangle, Saw, Square, Noise };
enum class ToneFilter { None, Low, Band, High };

/// One oscillator with an envelope and a filter. Lists of frequencies are glides, spread evenly
/// over the tone's length.
struct Tone {
  static void Describe(Type<Tone>& type);

  Wave wave = Wave::Sine;
  std::vector<float> pitch = {440};  ///< Hz.
  float at = 0;                      ///< Seconds into the sound.
  float length = 0.2f;               ///< Seconds.
  float gain = 1;
  float pan = 0;  ///< -1 left to 1 right. Any panned tone makes the sound stereo.

  float attack = 0.004f;  ///< Seconds.
  float release = 0.02f;  ///< Seconds.
  float decay = 4;        ///< The level falls to e^-decay over the length; 0 holds it.

  ToneFilter filter = ToneFilter::None;
  std::vector<float> cutoff = {1000};  ///< Hz.
  float resonance = 0.7f;              ///< The filter's Q.

  float vibrato = 0;      ///< Semitones.
  float vibratoRate = 6;  ///< Hz.
  float tremolo = 0;      ///< 0 steady to 1 fully pulsing.
  float tremoloRate = 8;  ///< Hz.
  float ring = 0;         ///< Depth of phase modulation, in radians; it makes bells and wood.
  float ringRatio = 2;    ///< The modulator's pitch over the tone's.

  int copies = 1;     ///< Several copies make gravel, bubbles or applause.
  float scatter = 0;  ///< Seconds after `at` over which the copies start.
  float detune = 0;   ///< Semitones by which a copy may be higher or lower.
};

/// Interleaved 16-bit audio at `kRate`.
struct Samples {
  static constexpr int kRate = 32000;

  int channels = 1;
  std::vector<int16_t> data;
};

/// How to synthesise one sound effect.
struct Recipe {
  static void Describe(Type<Recipe>& type);

  /// Seconds; for a loop, one round of it.
  float Length() const;

  /// The same samples every time, scaled to a fixed peak.
  Samples Synthesize() const;

  std::vector<Tone> tones;
  float loop = 0;  ///< Seconds. What rings past the end wraps to the start, so there is no seam.
  float echo = 0;  ///< 0 to 1: a short, soft tail.
};

}  // namespace Engine
