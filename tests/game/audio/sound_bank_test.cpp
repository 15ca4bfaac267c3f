/*
 * Listens to the sound banks and checks their levels, seams, tunes and parameters, then looks up
 * the event paths named in the game's files. The fixture switches the audio system to loopback and
 * gathers pointers to the events of its banks. Most tests play an event, record it with Listen and
 * measure the recording; the click test synthesizes the recipes directly. Sounds are stopped
 * before the next is measured, since they all share one audio system.
 */
#include "engine/audio/sound_bank.h"

#include <regex>

#include "engine/base/paths.h"
#include "tests/support/listening.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

class SoundBankTest : public ProjectTest {
 protected:
  SoundBankTest() {
    audio.UseLoopback();
    for (const auto& bank : audio.Banks()) {
      for (const SoundEvent& event : bank->events) events.push_back(&event);
    }
  }

  AudioSystem& audio = AudioSystem::Get();
  std::vector<const SoundEvent*> events;
};

/// The sharpest bend of the wave at the frames from `first` to before `last`, which wrap around.
int SharpestBend(const Samples& samples, size_t first, size_t last) {
  // Reads the first channel only. Because `first - 1` is read as well, `first` must be at least 1.
  // A straight slope such as 10, 20, 30 bends by 0, while 10, 20, 0 bends by 30.
  const auto at = [&](size_t frame) { return samples.data[frame * samples.channels % samples.data.size()]; };
  int sharpest = 0;
  for (size_t i = first; i < last; ++i)
    sharpest = std::max(sharpest, std::abs(at(i - 1) - 2 * at(i) + at(i + 1)));
  return sharpest;
}

TEST_F(SoundBankTest, EveryEffectIsAudibleAndLeavesHeadroom) {
  for (const SoundEvent* event : events) {
    if (event->variants.empty()) continue;
    const SoundInstance sound = audio.PlayOneShot(event->path);
    const float peak = Listen(std::min(event->variants.front().Length() + 0.1f, 4.0f)).Peak();
    EXPECT_GT(peak, 0.02f) << event->path;
    EXPECT_LT(peak, 0.7f) << event->path;
    sound.Stop(StopMode::Immediate);
    // Lets the stopped sound run out, so that it does not add to the next effect's peak.
    Listen(0.04f);
  }
}

TEST_F(SoundBankTest, NoEffectClicksAtItsEndsOrItsSeam) {
  for (const SoundEvent* event : events) {
    for (const Recipe& recipe : event->variants) {
      const Samples samples = recipe.Synthesize();
      const size_t frames = samples.data.size() / samples.channels;
      if (recipe.loop > 0) {
        // A loop is judged against its own surroundings, as a bright sound bends sharply
        // everywhere. The seam itself is the last frame and the first, and may bend half as much
        // again as the 299 frames on either side.
        const int nearby = std::max(SharpestBend(samples, frames - 300, frames - 1),
                                    SharpestBend(samples, frames + 1, frames + 300));
        EXPECT_LE(SharpestBend(samples, frames - 1, frames + 1), nearby * 3 / 2) << event->path;
      } else {
        EXPECT_LT(std::abs(samples.data.front()) + std::abs(samples.data.back()), 330) << event->path;
      }
    }
  }
}

TEST_F(SoundBankTest, EveryTuneIsLongEnoughAndPlaysThroughItsSeam) {
  for (const SoundEvent* event : events) {
    if (!event->score) continue;
    SCOPED_TRACE(event->path);
    std::vector<double> lengths;
    for (const ScoreLayer& layer : event->score->layers) {
      lengths.push_back(ParsePhrase(layer.notes, event->score->beatsPerBar).beats);
    }
    const double beats = std::ranges::max(lengths);
    // Shorter layers repeat under the longest, so each must fit it a whole number of times.
    // Against 64 beats a layer of 16 fits, but one of 24 would leave 16 over.
    for (const double length : lengths) EXPECT_EQ(std::fmod(beats, length), 0) << "a layer is out of step";
    const auto seconds = static_cast<int>(beats * 60 / event->score->tempo);
    EXPECT_GE(seconds, 45);

    const SoundInstance music = audio.PlayOneShot(event->path);
    // The extra four seconds carry the listening past the end and into the repeat. A tune of 96
    // beats at tempo 120 lasts 48 seconds and is heard for 52, so a gap at the seam would fail the
    // level check.
    for (int second = 0; second < seconds + 4; second += 2) {
      const Recording heard = Listen(2);
      ASSERT_GT(heard.Level(), 0.008f) << "at " << second << " s";
      ASSERT_LT(heard.Peak(), 0.7f) << "at " << second << " s";
    }
    music.Stop(StopMode::Immediate);
  }
}

TEST_F(SoundBankTest, ParametersAndSnapshotsAudiblyChangeTheMusic) {
  const auto hear = [&](const std::string& level, const char* parameter, float value,
                        const char* snapshot = "") {
    const SoundInstance music = audio.PlayOneShot("event:/music/" + level + "/main");
    const SoundInstance mix = audio.PlayOneShot(snapshot);
    music.SetParameter(parameter, value);
    // Passes over the transition, so the two seconds compared start at the same point of every
    // take.
    Listen(1.2f);
    const Recording heard = Listen(2);
    for (const SoundInstance& instance : {music, mix}) instance.Stop(StopMode::Immediate);
    Listen(3);  // The hall falls silent.
    return heard;
  };
  const Recording meadow = hear("level1", "lv1_area", 0);
  const Recording dusk = hear("level2", "temple", 0);
  const auto change = [](const Recording& from, const Recording& to) {
    return to.DistanceFrom(from) / from.Level();
  };
  // The same settings heard twice must nearly match. Without this, the differences measured below
  // could come from chance rather than from the parameters.
  ASSERT_LT(change(meadow, hear("level1", "lv1_area", 0)), 0.02f);

  for (const float area : {1, 2, 3})
    EXPECT_GT(change(meadow, hear("level1", "lv1_area", area)), 0.25f) << area;
  for (const float area : {1, 2}) EXPECT_GT(change(dusk, hear("level2", "lv2_area", area)), 0.25f) << area;
  EXPECT_GT(change(dusk, hear("level2", "temple", 1)), 0.25f);
  EXPECT_GT(change(dusk, hear("level2", "temple", 0, "snapshot:/inside_temple")), 0.2f);
  EXPECT_LT(hear("level1", "lv1_area", 0, "snapshot:/pause").Level(), 0.6f * meadow.Level());
}

TEST_F(SoundBankTest, EveryPathThatTheGameNamesExists) {
  // The path must end in a letter or digit, so a quoted prefix with a trailing slash, which code
  // completes at run time, is not taken for a whole path.
  const std::regex named(R"(["']((?:event|snapshot):/[\w/]*[a-zA-Z0-9])["'])");
  for (const auto& folder : {ContentFolder(), ContentFolder().parent_path() / "src/game"}) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
      if (!file.is_regular_file()) continue;
      const std::string text = ReadFile(file.path());
      if (text.find("event:/") == std::string::npos) continue;
      for (std::sregex_iterator match(text.begin(), text.end(), named), end; match != end; ++match) {
        EXPECT_TRUE(audio.FindEvent(match->str(1))) << match->str(1) << " in " << file.path();
      }
    }
  }
}

}  // namespace
}  // namespace Engine
