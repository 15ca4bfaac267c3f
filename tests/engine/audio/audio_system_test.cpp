/*
 * Plays events from one small sound bank and checks them in two ways. AudioTest reads playback
 * states and counts while the world's clock runs, and MixTest records the mixed output through a
 * loopback and compares loudness. Levels are mostly judged as a ratio to an earlier recording of
 * the same sound, so the tests don't depend on the mixer's absolute gain. The lengths, fades and
 * distances in the bank decide how long the tests wait and what they expect.
 */
#include "engine/audio/sound_bank.h"
#include "engine/audio/sound_emitter.h"
#include "tests/support/listening.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The numbers here are used all over the tests: low fades out for 0.5 s and is heard between near
// = 10 and far = 50, ping lasts 0.5 s, and the snapshot fades in over 0.2 s. The bus sounds_too
// shares its first letters with sounds but isn't nested in it, which catches matching by bare
// prefix.
constexpr std::string_view kBank = R"(
  local function hum(pitch) return { { loop = 1, tones = { { pitch = { pitch }, length = 1, decay = 0, attack = 0, release = 0 } } } } end
  return SoundBank {
    buses = { "bus:/", "bus:/sounds", "bus:/sounds/game", "bus:/sounds_too", "vca:/speech" },
    { path = "event:/low", bus = "bus:/sounds/game", vca = "vca:/speech", volume = 0.5, variants = hum(200), fadeOut = 0.5,
      near = 10, far = 50, parameters = { { name = "effort", initial = 1, volume = { 0, 1 } } } },
    { path = "event:/high", bus = "bus:/sounds_too", volume = 0.5, variants = hum(8000) },
    { path = "event:/ping", bus = "bus:/sounds/game", maxVoices = 40, variants = { { tones = { { length = 0.5, decay = 0 } } } } },
    { path = "snapshot:/muffle", fadeIn = 0.2, effects = { { bus = "bus:/", volume = 0.5, brightness = 0.01 } } },
  })";

class AudioTest : public WorldTest {
 protected:
  AudioTest() { audio.AddBanks({Evaluate<std::shared_ptr<SoundBank>>(kBank)}); }

  AudioSystem& audio = AudioSystem::Get();
};

class MixTest : public AudioTest {
 protected:
  MixTest() { audio.UseLoopback(); }

  /// Once fades are over.
  static Recording Settled() {
    // The first 0.3 s are thrown away, which outlasts the snapshot's 0.2 s fade in. It doesn't
    // outlast low's 0.5 s fade out.
    Listen(0.3f);
    return Listen(0.2f);
  }
};

TEST_F(AudioTest, StatesAdvanceWithoutADeviceAndWhileTimeIsStopped) {
  // Stopped game time must not hold up the audio states, which still have to advance below.
  Time::SetScale(0);
  const SoundInstance hum = audio.PlayOneShot("event:/low");
  EXPECT_EQ(hum.State(), PlaybackState::Starting);
  RunFor(3);
  EXPECT_EQ(hum.State(), PlaybackState::Playing);
  hum.Stop();
  // With fadeOut = 0.5 the sound is still stopping after 0.4 s and has stopped after 0.6 s.
  RunFor(0.4f);
  EXPECT_EQ(hum.State(), PlaybackState::Stopping);
  RunFor(0.2f);
  EXPECT_EQ(hum.State(), PlaybackState::Stopped);
}

TEST_F(AudioTest, InstancesWithoutAHandleAreFreedAfterPlayingOnce) {
  audio.PlayOneShot("event:/ping");
  audio.PlayOneShot("event:/low");
  // At 0.4 s both play, at 0.7 s the 0.5 s ping has gone, and by 1.7 s the looping hum has ended
  // too because nobody holds its handle. With a handle the same hum goes on, as the test above
  // shows after 3 s.
  RunFor(0.4f);
  EXPECT_EQ(audio.PlayingCount(), 2);
  RunFor(0.3f);
  EXPECT_EQ(audio.PlayingCount(), 1);
  RunFor(1);
  EXPECT_EQ(audio.PlayingCount(), 0);
}

TEST_F(AudioTest, AnUnknownPathWarnsOnceAndDoesNothing) {
  const LogCapture log;
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(audio.PlayOneShot("event:/nope").State(), PlaybackState::Stopped);
    audio.Bus("bus:/nope").SetPaused(true);
  }
  // Two rounds give one warning for each path, so a sound missing from the content can't flood the
  // log.
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("event:/nope"), HasSubstr("bus:/nope")));
}

TEST_F(AudioTest, BadBanksAreRefused) {
  // The first case clashes with the bank that the fixture has already added, so duplicates are
  // looked for across banks. In the third, the first bar sets four beats and the second has 2 + 1
  // = 3.
  const std::pair<std::string, std::string> cases[] = {
      {R"({ path = "event:/low" })", "two events event:/low"},
      {R"({ path = "event:/a", bus = "bus:/typo" })", "bus:/typo"},
      {R"({ path = "event:/a", score = { layers = { { notes = "C4:4 | D4:2 E4:1 |" } } } })",
       "bar 2 has 3 beats"},
      {R"({ path = "event:/a", score = { layers = { { notes = "C4 H4" } } } })", "H4"},
      {R"({ path = "event:/a", score = { tempo = 0 } })", "tempo"},
  };
  for (const auto& [event, complaint] : cases) {
    const auto add = [&] {
      audio.AddBanks({Evaluate<std::shared_ptr<SoundBank>>("return SoundBank {" + event + "}")});
    };
    EXPECT_THAT(FailureOf(add), HasSubstr(complaint));
  }
}

TEST(PhraseTest, ReadsKeysChordsRestsAndVelocities) {
  // With three beats to the bar, A4 fills 0 to 1.5, the chord 1.5 to 2 and the rest 2 to 3, so key
  // 60 starts at 3. A velocity holds until it is changed, even past the bar line: 80 before @50,
  // then 50.
  const Phrase phrase = ParsePhrase("A4:1.5 @50 Bb3+F#5:.5 r:1 | 60", 3);
  std::vector<std::tuple<double, double, int, int>> notes;
  for (const Note& note : phrase.notes) notes.emplace_back(note.start, note.length, note.key, note.velocity);
  EXPECT_THAT(notes, ElementsAre(std::tuple(0, 1.5, 69, 80), std::tuple(1.5, 0.5, 58, 50),
                                 std::tuple(1.5, 0.5, 78, 50), std::tuple(3, 1, 60, 50)));
}

TEST_F(MixTest, VolumesOfNestedBusesTheVcaAndParametersMultiply) {
  const SoundInstance hum = audio.PlayOneShot("event:/low");
  const float full = Settled().Level();
  ASSERT_GT(full, 0.1f);
  // The hum isn't under this bus, so silencing it must leave the levels below as they were.
  audio.Bus("bus:/sounds_too").SetVolume(0);
  float expected = 1;
  for (const char* bus : {"bus:/sounds/game", "bus:/sounds", "bus:/", "vca:/speech"}) {
    audio.Bus(bus).SetVolume(0.5f);
    // The expected share halves with each step: 0.5, 0.25, 0.125, 0.0625.
    EXPECT_NEAR(Settled().Level() / full, expected /= 2, 0.005f) << bus;
  }
  // The effort curve runs from 0 to 1, so 0.5 halves the level once more to 0.03125. Setting 1 on
  // the instance then outweighs the global value and brings back 0.0625.
  audio.SetGlobalParameter("effort", 0.5f);
  EXPECT_NEAR(Settled().Level() / full, expected / 2, 0.002f);
  hum.SetParameter("effort", 1);
  EXPECT_NEAR(Settled().Level() / full, expected, 0.002f);
}

TEST_F(MixTest, APausedBusHoldsItsSoundsAndAStoppedOneEndsThem) {
  const SoundInstance ping = audio.PlayOneShot("event:/ping");
  Listen(0.1f);
  audio.Bus("bus:/sounds").SetPaused(true);
  // The pause lasts longer than the 0.4 s that ping has left. Hearing it afterwards shows that its
  // position was held and it didn't play on in silence.
  Listen(1);
  EXPECT_LT(Listen(0.1f).Peak(), 1e-4f);
  audio.Bus("bus:/sounds").SetPaused(false);
  EXPECT_GT(Listen(0.2f).Level(), 0.2f);

  const SoundInstance elsewhere = audio.PlayOneShot("event:/high");
  // Stopping the parent bus reaches ping on the nested game bus but not high on sounds_too. About
  // 0.3 s of ping have been heard by now, so it can't have ended by itself.
  audio.Bus("bus:/sounds").StopAllEvents(StopMode::Immediate);
  EXPECT_EQ(ping.State(), PlaybackState::Stopped);
  EXPECT_NE(elsewhere.State(), PlaybackState::Stopped);
}

TEST_F(MixTest, ASnapshotDucksLowSoundsAndFiltersHighOnes) {
  // The snapshot halves the volume, so the 200 Hz hum keeps about half its level, while the low
  // brightness takes nearly everything from the 8000 Hz one.
  for (const auto& [path, least, most] :
       {std::tuple("event:/low", 0.45f, 0.55f), {"event:/high", 0.0f, 0.05f}}) {
    const SoundInstance hum = audio.PlayOneShot(path);
    const float open = Settled().Level();
    const SoundInstance muffle = audio.PlayOneShot("snapshot:/muffle");
    EXPECT_THAT(Settled().Level() / open, testing::AllOf(testing::Gt(least), testing::Lt(most))) << path;
    muffle.Stop();
    EXPECT_NEAR(Settled().Level() / open, 1, 0.02f) << path;
    // Low's ordinary fade out of 0.5 s would still sound in the next round's first recording, so
    // the stop is immediate.
    hum.Stop(StopMode::Immediate);
  }
}

TEST_F(MixTest, AnEmitterIsHeardFromWhereTheCameraSeesIt) {
  Transform& camera = Spawn(R"(return object "Camera" { Camera {} })").GetTransform();
  SceneObject& bee = Spawn(R"(
    return object "Bee" { at = { 8, 0, 0 }, SoundEmitter { event = "event:/low", playOnEnable = true } })");
  // At a distance of 8 the bee is nearer than near = 10, so this is its full level and a fair base
  // for the ratios below.
  const Recording onTheRight = Settled();
  EXPECT_GT(onTheRight.Level(Recording::kRight), 3 * onTheRight.Level(Recording::kLeft));

  camera.SetEulerAngles({0, 180, 0});
  const Recording onTheLeft = Settled();
  EXPECT_GT(onTheLeft.Level(Recording::kLeft), 3 * onTheLeft.Level(Recording::kRight));

  bee.GetTransform().SetPosition({30, 0, 0});
  // At 30 the bee is halfway from near = 10 to far = 50, and a quarter of the level is left rather
  // than half. At 60 it is past far and silent.
  EXPECT_NEAR(Settled().Level() / onTheLeft.Level(), 0.25f, 0.02f);
  bee.GetTransform().SetPosition({60, 0, 0});
  EXPECT_LT(Settled().Peak(), 1e-4f);
  bee.GetTransform().SetPosition({8, 0, 0});
  bee.Get<SoundEmitter>()->SetFirstParameter(0.5f);
  EXPECT_NEAR(Settled().Level() / onTheLeft.Level(), 0.5f, 0.02f);

  Destroy(&bee);
  // The sound outlives its emitter while it fades, so the wait has to be longer than fadeOut =
  // 0.5.
  Listen(0.6f);
  EXPECT_EQ(audio.PlayingCount(), 0);
}

TEST_F(MixTest, ACrowdOfLoudSoundsDoesNotClip) {
  // Thirty voices stay below ping's maxVoices = 40, so the limit on voices isn't what keeps the
  // peak down.
  for (int i = 0; i < 30; ++i) audio.PlayOneShot("event:/ping");
  const Recording din = Listen(0.6f);
  EXPECT_GT(din.Peak(), 0.7f);
  EXPECT_LT(din.Peak(), 1.0001f);
  // The root mean square of a sine is about 0.707 of its peak and that of a square wave equals its
  // peak, so a limit of 0.75 lets a turned down sine pass and fails a flattened one.
  EXPECT_LT(din.Level(), 0.75f * din.Peak()) << "a sine has been squared off";
}

}  // namespace
}  // namespace Engine
