/*
 * Renders a recipe's tones into 16-bit samples ahead of playing. `Synthesize` allots one track, or
 * two if a tone is panned, and `AddTone` renders each copy of each tone and mixes it in, wrapping
 * at the end. Echo is added to the finished mix, and `Interleave` scales and joins the tracks
 * last, because the peak is known only then. One `Random` runs through all tones in order, so an
 * extra draw anywhere changes the random choices that come after it.
 */
#include "engine/audio/recipe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/base/random.h"
#include "engine/scene/type.h"

namespace Engine {
namespace {

constexpr float kRate = Samples::kRate;
constexpr float kPeak = 0.9f;
constexpr float kLongestSound = 60;  // Seconds.
constexpr float kEchoTail = 0.5f;    // Seconds.
// At 32000 samples a second a block lasts 1 ms.
constexpr int kBlock = 32;           // Samples between updates of pitch, filter and level.

/// A state-variable filter, which stays stable while its cutoff sweeps.
class SweptFilter {
 public:
  void Tune(float cutoff, float resonance) {
    // The tangent grows without bound toward half the sample rate, so the cutoff stops at 14400
    // Hz.
    g_ = std::tan(kPi * std::clamp(cutoff, 10.0f, 0.45f * kRate) / kRate);
    damping_ = 1 / std::max(resonance, 0.1f);
    scale_ = 1 / (1 + g_ * (g_ + damping_));
  }

  float Pass(ToneFilter kind, float input) {
    if (kind == ToneFilter::None) return input;
    // Solves for this sample's band and low outputs together. Both need the states left by the
    // previous sample, so the states are updated only afterwards.
    const float band = scale_ * (band_ + g_ * (input - low_));
    const float low = low_ + g_ * band;
    band_ = 2 * band - band_;
    low_ = 2 * low - low_;
    if (kind == ToneFilter::Low) return low;
    // Scaling the band by the damping holds its peak at the input's level, whatever the resonance.
    return kind == ToneFilter::Band ? damping_ * band : input - damping_ * band - low;
  }

 private:
  float g_ = 0, damping_ = 1, scale_ = 1;
  float band_ = 0, low_ = 0;
};

/// For values from 0 up.
float Fraction(float value) { return value - static_cast<float>(static_cast<int>(value)); }
// Starts at 0 like a sine: 0.25 turns gives 1, 0.5 gives 0 and 0.75 gives -1.
float Triangle(float turns) { return 1 - 4 * std::abs(Fraction(turns + 0.25f) - 0.5f); }

/// A triangle bent into a sine, to within -80 dB and much faster than the library's.
float SineOfTurns(float turns) {
  const float x = Triangle(turns);
  return x * (1.5703202f + x * x * (-0.6421132f + x * x * 0.0718609f));
}

float Semitones(float count) { return std::exp2(count / 12); }

/// Moves through `points` by equal musical intervals as `progress` goes from 0 to 1.
float Glide(std::span<const float> points, float progress) {
  if (points.empty()) return 0;
  // For points 200 and 800, a progress of 0.5 gives 200 * 4^0.5 = 400. The floor of 1 Hz below
  // keeps the ratio finite.
  const float place = std::min(progress, 1.0f) * static_cast<float>(points.size() - 1);
  const auto index = static_cast<size_t>(place);
  const float from = std::max(points[index], 1.0f);
  if (index + 1 >= points.size()) return from;
  return from * std::pow(std::max(points[index + 1], 1.0f) / from, Fraction(place));
}

/// A saw with its jump rounded off, since a sharp one aliases.
float Saw(float phase, float step) {
  float value = 2 * phase - 1;
  // The two corrections reach one step to either side of the jump and meet at 0 there. They must
  // not overlap, so `step` has to stay below 0.5, as the cap in `RenderTone` ensures. A step of 0
  // enters neither branch, so nothing is divided by it.
  if (phase < step) value += (1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) value -= (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
  return value;
}

float Oscillate(Wave wave, float phase, float step, Random& random) {
  switch (wave) {
    case Wave::Sine:
      return SineOfTurns(phase);
    case Wave::Triangle:
      return Triangle(phase);
    case Wave::Saw:
      return Saw(phase, step);
    case Wave::Square:
      // The ramps of two saws half a turn apart cancel, which leaves -1 in the first half and 1 in
      // the second, with both jumps rounded.
      return Saw(phase, step) - Saw(Fraction(phase + 0.5f), step);
    case Wave::Noise:
      return random.Range(-1, 1);
  }
  return 0;
}

/// Attack and release are quarter sines, so that overlapping them keeps the power even.
float Level(const Tone& tone, float time) {
  const auto ramp = [](float elapsed, float length) {
    // The minimum length allows an attack or release of 0. Halfway through a ramp the level is
    // about 0.71.
    return SineOfTurns(0.25f * std::clamp(elapsed / std::max(length, 1e-4f), 0.0f, 1.0f));
  };
  // Swings between `1 - tremolo` and 1, so a tremolo of 0.4 never takes the level below 0.6 of its
  // steady value.
  const float pulse = 1 - tone.tremolo * (0.5f - 0.5f * SineOfTurns(tone.tremoloRate * time));
  return ramp(time, tone.attack) * ramp(tone.length - time, tone.release) * pulse *
         std::exp(-tone.decay * time / tone.length);
}

std::vector<float> RenderTone(const Tone& tone, float transpose, Random& random) {
  if (tone.length <= 0) return {};
  std::vector<float> out(static_cast<size_t>(std::min(tone.length, kLongestSound) * kRate));
  SweptFilter filter;
  float phase = 0, ringPhase = 0, level = 0;
  for (size_t start = 0; start < out.size(); start += kBlock) {
    const float time = static_cast<float>(start) / kRate;
    const float progress = time / tone.length;
    const float wobble = Semitones(tone.vibrato * SineOfTurns(tone.vibratoRate * time));
    const float step = std::min(Glide(tone.pitch, progress) * transpose * wobble / kRate, 0.45f);
    // Radians become turns here, and the depth decays with the level, so a struck tone grows purer
    // as it fades.
    const float ringDepth = tone.ring / (2 * kPi) * std::exp(-tone.decay * progress);
    // Aims at the level due at the block's end, so that the level moves in a straight line from
    // sample to sample instead of jumping between blocks.
    const float slope = (Level(tone, time + kBlock / kRate) - level) / kBlock;
    if (tone.filter != ToneFilter::None)
      filter.Tune(Glide(tone.cutoff, progress) * transpose, tone.resonance);

    for (size_t i = start; i < std::min(start + kBlock, out.size()); ++i) {
      // Adding 1 to the sine keeps the phase from going negative, which `Fraction` can't take.
      const float bent = tone.ring > 0 ? Fraction(phase + ringDepth * (1 + SineOfTurns(ringPhase))) : phase;
      out[i] = level * filter.Pass(tone.filter, Oscillate(tone.wave, bent, step, random));
      // Keeps the phase below 1, as `Saw` expects.
      phase += phase + step < 1 ? step : step - 1;
      ringPhase += step * tone.ringRatio;
      level += slope;
    }
    ringPhase = Fraction(ringPhase);
  }
  return out;
}

/// Adds `sound` to `track` from `start` on, wrapping around at the end.
void AddWrapped(std::vector<float>& track, std::span<const float> sound, float start, float gain) {
  // The track must not be empty. In a track of 1 second, a half-second sound at 0.75 puts 8000
  // samples at the end and 8000 at the start. A sound longer than the track goes round again.
  size_t index = static_cast<size_t>(std::max(start, 0.0f) * kRate) % track.size();
  for (; !sound.empty(); index = 0) {
    const size_t count = std::min(sound.size(), track.size() - index);
    for (size_t i = 0; i < count; ++i) track[index + i] += gain * sound[i];
    sound = sound.subspan(count);
  }
}

void AddTone(std::span<std::vector<float>> tracks, const Tone& tone, Random& random) {
  for (int copy = 0; copy < tone.copies; ++copy) {
    // Each copy falls somewhere in a slot of its own, which avoids clumps and holes.
    const float slot = static_cast<float>(copy) + random.Unit();
    // With 4 copies over 2 seconds, the third starts between 1 and 1.5 seconds after `at`.
    const float start = tone.at + tone.scatter * slot / static_cast<float>(tone.copies);
    const float gain = tone.gain * (tone.copies > 1 ? random.Range(0.4f, 1) : 1);
    const std::vector<float> sound = RenderTone(tone, Semitones(tone.detune * random.Range(-1, 1)), random);
    if (tracks.size() == 1) {
      AddWrapped(tracks[0], sound, start, gain);
    } else {
      // Maps the pan to an eighth of a turn at the centre, where both sides get about 0.71, and to
      // 0 or a quarter at the ends. The squares of the two gains add up to 1, so the power stays
      // even.
      const float turns = (std::clamp(tone.pan, -1.0f, 1.0f) + 1) / 8;
      AddWrapped(tracks[0], sound, start, gain * SineOfTurns(0.25f - turns));
      AddWrapped(tracks[1], sound, start, gain * SineOfTurns(turns));
    }
  }
}

void AddEcho(std::vector<float>& track, size_t dryLength, float amount) {
  constexpr std::array kDelays = {0.043f, 0.097f, 0.139f, 0.211f, 0.283f, 0.373f, 0.479f};
  // The echoes are added to the track they come from, so they read from a copy; otherwise each
  // would also repeat the ones before it.
  const std::vector<float> dry(track.begin(), track.begin() + static_cast<ptrdiff_t>(dryLength));
  for (const float delay : kDelays) AddWrapped(track, dry, delay, amount * std::exp(-6 * delay));
}

Samples Interleave(std::span<const std::vector<float>> tracks) {
  // The small floor avoids dividing by zero for silence.
  float peak = 1e-6f;
  for (const auto& track : tracks) {
    for (const float sample : track) peak = std::max(peak, std::abs(sample));
  }
  Samples samples{static_cast<int>(tracks.size()), {}};
  samples.data.reserve(tracks.size() * tracks[0].size());
  // One scale for all tracks preserves the panning. It also means that the gains of tones matter
  // only relative to each other.
  const float scale = kPeak * 32767 / peak;
  for (size_t i = 0; i < tracks[0].size(); ++i) {
    for (const auto& track : tracks) samples.data.push_back(static_cast<int16_t>(track[i] * scale));
  }
  return samples;
}

}  // namespace

void Tone::Describe(Type<Tone>& type) {
  type.Field("wave", &Tone::wave)
      .Field("pitch", &Tone::pitch)
      .Field("at", &Tone::at)
      .Field("length", &Tone::length)
      .Field("gain", &Tone::gain)
      .Field("pan", &Tone::pan)
      .Field("attack", &Tone::attack)
      .Field("release", &Tone::release)
      .Field("decay", &Tone::decay)
      .Field("filter", &Tone::filter)
      .Field("cutoff", &Tone::cutoff)
      .Field("resonance", &Tone::resonance)
      .Field("vibrato", &Tone::vibrato)
      .Field("vibratoRate", &Tone::vibratoRate)
      .Field("tremolo", &Tone::tremolo)
      .Field("tremoloRate", &Tone::tremoloRate)
      .Field("ring", &Tone::ring)
      .Field("ringRatio", &Tone::ringRatio)
      .Field("copies", &Tone::copies)
      .Field("scatter", &Tone::scatter)
      .Field("detune", &Tone::detune);
}

void Recipe::Describe(Type<Recipe>& type) {
  type.Field("tones", &Recipe::tones).Field("loop", &Recipe::loop).Field("echo", &Recipe::echo);
}

float Recipe::Length() const {
  // A loop's length ignores its tones and echo, since both wrap around.
  if (loop > 0) return std::min(loop, kLongestSound);
  float end = 0;
  for (const Tone& tone : tones) end = std::max(end, tone.at + tone.scatter + tone.length);
  return std::min(end, kLongestSound) + (echo > 0 ? kEchoTail : 0);
}

Samples Recipe::Synthesize() const {
  const bool stereo = std::ranges::any_of(tones, [](const Tone& tone) { return tone.pan != 0; });
  // At least one frame, because `AddWrapped` takes a remainder by the track's size.
  const size_t frames = std::max<size_t>(static_cast<size_t>(Length() * kRate), 1);
  std::vector<std::vector<float>> tracks(stereo ? 2 : 1, std::vector<float>(frames));
  Random random;
  for (const Tone& tone : tones) AddTone(tracks, tone, random);
  if (echo > 0) {
    // A one-shot's last half second is room for the echo, and the longest delay of 0.479 seconds
    // fits in it. A loop has no such room and echoes its whole round.
    const size_t tail = loop > 0 ? 0 : static_cast<size_t>(kEchoTail * kRate);
    for (auto& track : tracks) AddEcho(track, frames - tail, echo);
  }
  return Interleave(tracks);
}

}  // namespace Engine
