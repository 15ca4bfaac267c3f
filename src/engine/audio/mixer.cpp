/*
 * Plays sounds through OpenAL in two ways. A recipe is synthesised once into a buffer that its
 * voices share, while a score is rendered piece by piece into a queue of small buffers. The game's
 * thread shapes both by `Apply`; queues are filled by the feeder thread for a real device, and by
 * `Render` for the loopback. All of it works on the current context, so sources, effects and
 * buffers must go before that context does.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/audio/recipe.h"
#include "engine/audio/score_player.h"

namespace Engine {
namespace {

/// The reverb that all voices share, and the filter through which their tone is set.
class Effects {
 public:
  Effects() {
    alGenFilters(1, &filter_);
    alFilteri(filter_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    alGenEffects(1, &reverb_);
    alEffecti(reverb_, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    alEffectf(reverb_, AL_REVERB_DECAY_TIME, 2.8f);
    alEffectf(reverb_, AL_REVERB_GAIN, 0.7f);
    alEffectf(reverb_, AL_REVERB_GAINHF, 0.5f);
    alGenAuxiliaryEffectSlots(1, &hall_);
    // Done last, because a slot takes a copy of the effect's values when it is attached.
    alAuxiliaryEffectSloti(hall_, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(reverb_));
  }

  ~Effects() {
    alDeleteAuxiliaryEffectSlots(1, &hall_);
    alDeleteEffects(1, &reverb_);
    alDeleteFilters(1, &filter_);
  }

  /// A source copies the filter's values, so one filter serves them all.
  void Route(ALuint source, const VoiceMix& mix) const {
    const auto filter = static_cast<ALint>(filter_);
    alFilterf(filter_, AL_LOWPASS_GAINHF, std::clamp(mix.brightness, 0.0f, 1.0f));
    // Set back to full each time, since the reverb level of the last call is still in the filter.
    // The direct path is only dulled; the send below is dulled alike and also scaled by the
    // reverb.
    alFilterf(filter_, AL_LOWPASS_GAIN, 1);
    alSourcei(source, AL_DIRECT_FILTER, filter);
    alFilterf(filter_, AL_LOWPASS_GAIN, std::clamp(mix.reverb, 0.0f, 1.0f));
    alSource3i(source, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(hall_), 0, filter);
  }

 private:
  ALuint filter_ = 0, reverb_ = 0, hall_ = 0;
};

class Source {
 public:
  explicit Source(const Effects& effects) : effects_(effects) {
    alGenSources(1, &id_);
    // Positions are relative to the listener, so the direction in a mix must already be as heard
    // from the ears.
    alSourcei(id_, AL_SOURCE_RELATIVE, AL_TRUE);
  }
  ~Source() { Delete(); }
  // A copy would delete the same source twice.
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;

  ALuint Id() const { return id_; }

  ALint Get(ALenum property) const {
    ALint value = 0;
    alGetSourcei(id_, property, &value);
    return value;
  }

  void Shape(const VoiceMix& mix) const {
    alSourcef(id_, AL_GAIN, mix.gain);
    alSourcef(id_, AL_PITCH, mix.pitch);
    // OpenAL looks along negative z, hence the flipped sign.
    alSource3f(id_, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
    effects_.Route(id_, mix);
  }

  // Also starts a source that is new or has run dry. One that has played to its end would start
  // over, so `SampleVoice` checks for that first.
  void SetPaused(bool paused) const {
    const bool playing = Get(AL_SOURCE_STATE) == AL_PLAYING;
    if (paused && playing) alSourcePause(id_);
    if (!paused && !playing) alSourcePlay(id_);
  }

  // May be called twice: the id is zeroed, and the destructor then does nothing.
  void Delete() {
    if (id_ != 0) alDeleteSources(1, &id_);
    id_ = 0;
  }

 private:
  const Effects& effects_;
  ALuint id_ = 0;
};

class SampleVoice : public Voice {
 public:
  SampleVoice(const Effects& effects, ALuint buffer, bool loop) : source_(effects) {
    alSourcei(source_.Id(), AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source_.Id(), AL_LOOPING, loop);
  }

  // When OpenAL has no source left to give, the id stays 0.
  bool Exists() const { return source_.Id() != 0; }

  void Apply(const VoiceMix& mix) override {
    source_.Shape(mix);
    if (mix.paused != paused_ && !Finished()) source_.SetPaused(mix.paused);
    paused_ = mix.paused;
  }

  // A source not yet started is in the initial state, not the stopped one, so a voice that begins
  // paused isn't taken for finished.
  bool Finished() const override { return source_.Get(AL_SOURCE_STATE) == AL_STOPPED; }

 private:
  Source source_;
  // True at first, so that the first unpaused `Apply` starts the source, after it has been shaped.
  bool paused_ = true;
};

/// Music queued a quarter of a second ahead. The game's thread shapes it; the feeder fills it.
class MusicStream {
 public:
  MusicStream(const Effects& effects, std::shared_ptr<ScorePlayer> player)
      : source_(effects), player_(std::move(player)) {
    alGenBuffers(kBuffers, buffers_.data());
  }

  ~MusicStream() {
    // Buffers can't be deleted while they are queued on a source, so the source goes first.
    source_.Delete();
    alDeleteBuffers(kBuffers, buffers_.data());
  }

  void Apply(const VoiceMix& mix) {
    source_.Shape(mix);
    paused_ = mix.paused;
    // Set last: once the feeder sees it, the gain and the pause state are in place, and the music
    // can't start at a wrong level.
    shaped_ = true;
  }

  /// The feeder may hold a stream a moment longer than its voice does.
  void Silence() const { alSourcef(source_.Id(), AL_GAIN, 0); }

  void Feed() {
    if (!shaped_) return;
    if (source_.Get(AL_BUFFERS_QUEUED) == 0) {
      for (const ALuint buffer : buffers_) Queue(buffer);
    }
    // The count is read once, before any buffer is queued again. After a stall all six are spent;
    // they are refilled, and the call below starts the source again.
    for (ALint spent = source_.Get(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source_.Id(), 1, &buffer);
      Queue(buffer);
    }
    source_.SetPaused(paused_);
  }

 private:
  static constexpr int kBuffers = 6;
  static constexpr size_t kBufferFrames = 2048;

  void Queue(ALuint buffer) {
    std::array<int16_t, 2 * kBufferFrames> samples;
    player_->Render(samples);
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), sizeof samples, ScorePlayer::kRate);
    alSourceQueueBuffers(source_.Id(), 1, &buffer);
  }

  Source source_;
  std::shared_ptr<ScorePlayer> player_;
  std::array<ALuint, kBuffers> buffers_{};
  std::atomic<bool> shaped_ = false;
  std::atomic<bool> paused_ = false;
};

// Holds the only lasting reference to its stream, as the mixer keeps a weak one. Dropping the
// voice therefore ends the music.
class StreamVoice : public Voice {
 public:
  explicit StreamVoice(std::shared_ptr<MusicStream> stream) : stream_(std::move(stream)) {}
  ~StreamVoice() override { stream_->Silence(); }

  void Apply(const VoiceMix& mix) override { stream_->Apply(mix); }
  bool Finished() const override { return false; }

 private:
  std::shared_ptr<MusicStream> stream_;
};

class OpenAlMixer : public Mixer {
 public:
  // Takes over the device and closes it if no context can be made. The list of attributes must end
  // in 0.
  static std::unique_ptr<OpenAlMixer> Open(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
      alcCloseDevice(device);
      return nullptr;
    }
    // Must come before the constructor, which already makes effects in the current context.
    alcMakeContextCurrent(context);
    return std::make_unique<OpenAlMixer>(device, context);
  }

  OpenAlMixer(ALCdevice* device, ALCcontext* context)
      : device_(device), context_(context), effects_(std::make_unique<Effects>()) {
    alDistanceModel(AL_NONE);    // Each event has a range of its own, which is already in the gain.
    alListenerf(AL_GAIN, 1.6f);  // Panning leaves a centred sound at 0.6 of its level.
  }

  ~OpenAlMixer() override {
    // Stops and joins the thread first, since it may be the last holder of a stream and delete its
    // source.
    feeder_ = {};
    effects_.reset();
    for (const auto& [recipe, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  /// Music is fed from a thread so that it plays on while the game loads a scene.
  void StartFeeder() {
    feeder_ = std::jthread([this](const std::stop_token& stop) {
      while (!stop.stop_requested()) {
        FeedStreams();
        // Far shorter than the queue lasts, so a late wake-up or two goes unheard.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    });
  }

  std::unique_ptr<Voice> Play(const Recipe& recipe) override {
    auto voice = std::make_unique<SampleVoice>(*effects_, BufferOf(recipe), recipe.loop > 0);
    return voice->Exists() ? std::move(voice) : nullptr;
  }

  std::unique_ptr<Voice> Stream(std::shared_ptr<ScorePlayer> player) override {
    auto stream = std::make_shared<MusicStream>(*effects_, std::move(player));
    const std::scoped_lock lock(streamsMutex_);
    streams_.push_back(stream);
    return std::make_unique<StreamVoice>(std::move(stream));
  }

  std::vector<float> Render(int frames) override {
    constexpr int kChunk = 1024;
    std::vector<float> out(2 * static_cast<size_t>(frames));
    for (int done = 0; done < frames; done += kChunk) {
      // A chunk is half a buffer, so feeding before each one keeps the queue from running dry.
      // 2500 frames are made as 1024, 1024 and 452.
      FeedStreams();
      alcRenderSamplesSOFT(device_, out.data() + 2 * done, std::min(kChunk, frames - done));
    }
    return out;
  }

 private:
  ALuint BufferOf(const Recipe& recipe) {
    // Keyed by address, so a recipe must stay where it is as long as the mixer lives. A new entry
    // is 0, which marks it as not yet synthesised.
    ALuint& buffer = buffers_[&recipe];
    if (buffer == 0) {
      const Samples samples = recipe.Synthesize();
      alGenBuffers(1, &buffer);
      alBufferData(buffer, samples.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data.data(),
                   static_cast<ALsizei>(samples.data.size() * sizeof(int16_t)), Samples::kRate);
    }
    return buffer;
  }

  void FeedStreams() {
    std::unique_lock lock(streamsMutex_);
    std::erase_if(streams_, [](const auto& stream) { return stream.expired(); });
    // Feeds from a copy, so that rendering music doesn't hold the lock and keep `Stream` waiting
    // on the game's thread.
    const auto streams = streams_;
    lock.unlock();
    for (const auto& weak : streams) {
      if (const auto stream = weak.lock()) stream->Feed();
    }
  }

  ALCdevice* device_;
  ALCcontext* context_;
  // Behind a pointer so that the destructor can drop it while the context still exists; members go
  // only after the destructor's body.
  std::unique_ptr<Effects> effects_;
  std::unordered_map<const Recipe*, ALuint> buffers_;
  std::mutex streamsMutex_;
  std::vector<std::weak_ptr<MusicStream>> streams_;
  std::jthread feeder_;
};

}  // namespace

std::unique_ptr<Mixer> Mixer::OpenDevice() {
  auto mixer = OpenAlMixer::Open(alcOpenDevice(nullptr), {});
  if (mixer) mixer->StartFeeder();
  return mixer;
}

std::unique_ptr<Mixer> Mixer::OpenLoopback() {
  // `Render` relies on this format: two floats a frame. No feeder is started, so the music
  // advances only as frames are asked for.
  return OpenAlMixer::Open(alcLoopbackOpenDeviceSOFT(nullptr),
                           {ALC_FREQUENCY, kLoopbackRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                            ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

}  // namespace Engine
