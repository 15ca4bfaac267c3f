/*
 * Synthesises every variant of every event in the loaded banks to find the slowest one-shot and
 * the slowest loop, then times the mixing of a piece of music through the loopback device.
 */
#include "bench/bench.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_bank.h"
#include "engine/scene/world.h"
#include "engine/script/content.h"

using namespace Engine;

BENCH(Sound) {
  World world;
  world.Get<Content>().LoadProject();
  AudioSystem& audio = AudioSystem::Get();

  // A sound is synthesised in the frame in which it is first heard.
  double slowestOneShot = 0, slowestLoop = 0;
  for (const auto& bank : audio.Banks()) {
    for (const SoundEvent& event : bank->events) {
      for (const Recipe& recipe : event.variants) {
        // The reference picks which maximum this recipe can raise: a positive loop value makes it
        // a loop, anything else a one-shot.
        double& slowest = recipe.loop > 0 ? slowestLoop : slowestOneShot;
        // The median of three runs keeps a single interruption from deciding the slowest figure.
        slowest = std::max(slowest, Bench::MedianMilliseconds(3, [&] { recipe.Synthesize(); }));
      }
    }
  }
  Bench::AtMost("sound: synthesising the slowest one-shot", slowestOneShot, 12, "ms");
  Bench::AtMost("sound: synthesising the slowest loop", slowestLoop, 50, "ms");

  audio.UseLoopback();
  const SoundInstance music = audio.PlayOneShot("event:/music/level1/main");
  music.SetParameter("lv1_area", 2);
  world.RunFrame(Time::kStep);
  Bench::AtMost("sound: mixing a second of the fullest music",
                Bench::MedianMilliseconds(30, [&] { audio.RenderLoopback(1); }), 60, "ms");
}
