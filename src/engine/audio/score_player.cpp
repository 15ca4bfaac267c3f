/*
 * Renders a looping score as audio, block by block. The first `Render` calls `Prepare`, which
 * parses the layers and turns them into one list of cues sorted by frame; later calls walk that
 * list and send due cues to the synthesiser before writing each block. Layer levels cross threads
 * through the atomic `targets_`, while `levels_` and everything else that changes belong to the
 * rendering thread.
 */
#include "engine/audio/score_player.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"

namespace Engine {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int64_t kBlockFrames = 64;  // The synthesiser starts notes no more finely than this.
constexpr float kLayerFadeSeconds = 2;
constexpr double kNoteGap = 0.03;  // Beats; lets a repeated key come up before it goes down again.

// MIDI controller numbers. Volume holds a layer's fixed loudness and expression its fade, so that
// either can be set without the other.
enum Controller { kVolume = 7, kPan = 10, kExpression = 11, kReverb = 91 };

}  // namespace

class ScorePlayer::Synthesizer {
 public:
  Synthesizer() : settings_(new_fluid_settings()) {
    fluid_settings_setnum(settings_, "synth.sample-rate", kRate);
    fluid_settings_setnum(settings_, "synth.gain", 0.6);
    fluid_settings_setint(settings_, "synth.polyphony", 96);
    fluid_settings_setint(settings_, "synth.lock-memory", 0);
    // Without the library's own locking, calls must not overlap. They all come from within
    // `Render`.
    fluid_settings_setint(settings_, "synth.threadsafe-api", 0);
    fluid_settings_setint(settings_, "synth.chorus.active", 0);
    fluid_settings_setnum(settings_, "synth.reverb.room-size", 0.7);
    fluid_settings_setnum(settings_, "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings_, "synth.reverb.width", 0.9);
    synth_ = new_fluid_synth(settings_);
    font_ = fluid_synth_sfload(synth_, kSoundFont, 0);
  }

  ~Synthesizer() {
    // The synthesiser uses its settings, so it has to go first.
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
  }

  Synthesizer(const Synthesizer&) = delete;
  Synthesizer& operator=(const Synthesizer&) = delete;

  void SetInstrument(int channel, int instrument) {
    const bool drums = instrument == ScoreLayer::kDrums;
    // Drum kits are in bank 128 of the sound font, melodic instruments in bank 0.
    fluid_synth_program_select(synth_, channel, font_, drums ? 128 : 0, drums ? 0 : instrument);
  }

  void Control(int channel, Controller controller, float value) {
    // A value of 0.5 gives 64, the centre for pan.
    const int steps = static_cast<int>(std::lround(127 * std::clamp(value, 0.0f, 1.0f)));
    fluid_synth_cc(synth_, channel, controller, steps);
  }

  /// The synthesiser squares these controllers on their way to the amplitude.
  void SetGain(int channel, Controller controller, float gain) {
    Control(channel, controller, std::sqrt(std::max(gain, 0.0f)));
  }

  // A velocity of 0 releases the key, by MIDI convention.
  void Play(const Cue& cue) { fluid_synth_noteon(synth_, cue.channel, cue.key, cue.velocity); }

  // Left goes to the even samples and right to the odd ones.
  void Write(int16_t* out, int frames) { fluid_synth_write_s16(synth_, frames, out, 0, 2, out, 1, 2); }

 private:
  fluid_settings_t* settings_;
  fluid_synth_t* synth_;
  int font_;
};

ScorePlayer::ScorePlayer(Score score) : score_(std::move(score)) {}

ScorePlayer::~ScorePlayer() = default;

void ScorePlayer::Render(std::span<int16_t> out) {
  if (!synthesizer_) Prepare();
  const auto total = static_cast<int64_t>(out.size() / 2);
  FadeLayers(static_cast<float>(total) / kRate);
  for (int64_t done = 0; done < total;) {
    // No block crosses the loop's end, so `frame_` meets `loopFrames_` exactly and the test below
    // can use equality.
    const int64_t count = std::min({kBlockFrames, total - done, loopFrames_ - frame_});
    frame_ += count;
    for (; nextCue_ < cues_.size() && cues_[nextCue_].frame <= frame_; ++nextCue_) {
      const Cue& cue = cues_[nextCue_];
      const auto layer = static_cast<size_t>(cue.channel);
      // A silent layer starts no notes, but keys still come up, so that a note begun before the
      // fade does not hang.
      if (cue.velocity == 0 || levels_[layer] > 0) synthesizer_->Play(cue);
    }
    synthesizer_->Write(out.data() + 2 * done, static_cast<int>(count));
    done += count;
    if (frame_ == loopFrames_) {
      frame_ = 0;
      nextCue_ = 0;
    }
  }
}

void ScorePlayer::Prepare() {
  synthesizer_ = std::make_unique<Synthesizer>();
  std::vector<Phrase> phrases;
  // At least one beat, since a loop of no frames would keep `Render` from ever advancing.
  double beats = 1;
  for (const ScoreLayer& layer : score_.layers) {
    phrases.push_back(ParsePhrase(layer.notes, score_.beatsPerBar));
    beats = std::max(beats, phrases.back().beats);
  }
  loopFrames_ = FrameOf(beats);

  for (size_t i = 0; i < phrases.size(); ++i) {
    const ScoreLayer& layer = score_.layers[i];
    const int channel = static_cast<int>(i);
    // The first levels apply at once, without a fade.
    levels_[i] = targets_[i];
    synthesizer_->SetInstrument(channel, layer.instrument);
    synthesizer_->SetGain(channel, kVolume, layer.volume);
    synthesizer_->SetGain(channel, kExpression, levels_[i]);
    synthesizer_->Control(channel, kPan, 0.5f + 0.5f * layer.pan);
    synthesizer_->Control(channel, kReverb, layer.reverb);
    AddCues(channel, phrases[i], beats);
  }
  // Must be stable: a note of 1/64 beat is shorter than the gap, so its down and up share a frame,
  // and the down has to stay first.
  std::ranges::stable_sort(cues_, {}, &Cue::frame);
}

void ScorePlayer::AddCues(int channel, const Phrase& phrase, double beats) {
  const int transpose = score_.layers[static_cast<size_t>(channel)].transpose;
  // Seeded by channel, so a layer gets the same touch each time it is prepared.
  Random touch(static_cast<uint64_t>(channel));
  // An 8 beat phrase in a 32 beat score is laid down four times. A phrase without beats is
  // skipped, as its offset would never grow.
  for (double offset = 0; phrase.beats > 0 && offset < beats; offset += phrase.beats) {
    for (const Note& note : phrase.notes) {
      const double start = offset + note.start;
      // Notes are in order of their start, so the rest would be late too.
      if (start >= beats) break;
      // Leaning on the downbeat, and an uneven touch, keep it from sounding like a machine.
      const int accent = std::fmod(start, score_.beatsPerBar) == 0 ? 6 : 0;
      const int velocity = note.velocity + accent + touch.Index(9) - 4;
      const int key = std::clamp(note.key + transpose, 0, 127);
      const int64_t down = FrameOf(start);
      // A note that would outlast the score is released just before the loop starts over.
      const int64_t up = FrameOf(std::min(start + note.length, beats) - kNoteGap);
      // The velocity stays at 1 or more because 0 means key up.
      cues_.push_back({down, channel, key, std::clamp(velocity, 1, 127)});
      cues_.push_back({std::max(up, down), channel, key, 0});
    }
  }
}

void ScorePlayer::FadeLayers(float seconds) {
  const float reach = seconds / kLayerFadeSeconds;
  for (size_t i = 0; i < score_.layers.size(); ++i) {
    // Moves toward the target by at most `reach`. A render of 4410 frames is 0.1 seconds and moves
    // a level by up to 0.05.
    const float level = std::clamp(targets_[i].load(), levels_[i] - reach, levels_[i] + reach);
    if (level == levels_[i]) continue;
    levels_[i] = level;
    synthesizer_->SetGain(static_cast<int>(i), kExpression, level);
  }
}

int64_t ScorePlayer::FrameOf(double beat) const {
  // The delay is 0 on the beat, full at its half and in between elsewhere. With a swing of 0.1,
  // beat 2.5 sounds at 2.6 and beat 2.25 at 2.3.
  const double late = score_.swing * (1 - std::abs(2 * (beat - std::floor(beat)) - 1));
  return std::llround((beat + late) * 60 / score_.tempo * kRate);
}

}  // namespace Engine
