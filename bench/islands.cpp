// The real islands, along their walkthroughs.
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>

#include "bench/bench.h"
#include "engine/base/error.h"
#include "engine/render/renderer.h"
#include "game/settings/settings_controller.h"
#include "tools/playtest/playtest.h"

namespace {

using namespace Engine;

// The scene is compared with the running world's name to tell when the walk is on the island; the
// route is the walkthrough script under lib/routes.
struct Island {
  std::string scene;
  std::string route;
};
const Island kIslands[] = {{"Level_Tutorial", "tutorial"}, {"Level_1", "meadow"}, {"Level_2", "temple"}};

constexpr int kLowest = 0, kDefault = 2, kHighest = 3;

/// Walks the island with one physics step in each frame, and gives `runFrame` the frames on it.
void Walk(const Island& island, const std::function<void(World&)>& runFrame) {
  Playtest play({}, 50);
  // The runner takes the place of the plain frame, so each callback given to Walk has to run the
  // world's frame itself, once.
  play.frameRunner = [&](World& world, float seconds) {
    // A route may pass through other scenes, and their frames run as usual without being measured.
    world.SceneName() == island.scene ? runFrame(world) : world.RunFrame(seconds);
  };
  play.Run(fmt::format("include 'lib/routes/{}' (function() end)", island.route));
}

void MeasureGameCode(const Island& island) {
  std::vector<double> times;
  Walk(island,
       [&](World& world) { times.push_back(Bench::Milliseconds([&] { world.RunFrame(Time::kStep); })); });
  Bench::AtMost(island.scene + ": game code and physics, median", Bench::Percentile(times, 0.5), 1, "ms");
  Bench::AtMost(island.scene + ": game code and physics, 99th percentile", Bench::Percentile(times, 0.99), 3,
                "ms");
}

struct Drawing {
  std::vector<double> times;
  int mostCalls = 0;
};

/// Draws a burst of frames every eight seconds. The first of each only warm up what a real run keeps warm.
Drawing DrawAlong(const Island& island, int quality) {
  // At 50 frames a second, 400 frames are eight seconds. A burst draws frames 0 to 7 and drops the
  // first three, which leaves five samples.
  constexpr uint64_t kPeriod = 400, kBurst = 8, kWarmUp = 3;
  Drawing drawing;
  Walk(island, [&](World& world) {
    const uint64_t phase = Time::FrameCount() % kPeriod;
    // Between bursts the game still advances, but undrawn, which keeps the walk short.
    if (phase >= kBurst) return world.RunFrame(Time::kStep);
    if (phase == 0) Scripts::Singletons::SettingsController::Instance()->SetQualityIndex(quality);
    Renderer& renderer = world.Get<Renderer>();
    const double time = Bench::Milliseconds([&] {
      world.RunFrame(Time::kStep, true);
      renderer.Finish();
    });
    if (phase < kWarmUp) return;
    drawing.times.push_back(time);
    drawing.mostCalls = std::max(drawing.mostCalls, renderer.Stats().drawCalls);
  });
  return drawing;
}

struct Process {
  double milliseconds;
  double peakMegabytes;
};

/// Runs a script in a playtest process of its own.
Process RunAlone(const std::string& script) {
  const TemporaryFolder folder;
  // The playtest program is expected in the same folder as the running benchmark.
  std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest");
  std::string file = folder.Path() / "script.lua";
  // The stream is a temporary that closes at the end of this statement, so the script is written
  // out before the child starts.
  std::ofstream(file) << script;
  char* arguments[] = {program.data(), file.data(), nullptr};
  double peak = 0;
  // Stays at -1 when the spawn fails, so the check below throws for that as well as for a child
  // that ends with an error.
  int status = -1;
  const double milliseconds = Bench::Milliseconds([&] {
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return;
    // The figure that waiting gives for a child starts from its parent's peak, so its status is read instead.
    for (; waitpid(child, &status, WNOHANG) == 0; usleep(2000)) {
      std::ifstream lines(fmt::format("/proc/{}/status", child));
      for (std::string word; lines >> word;) {
        // VmHWM is the peak resident size so far, so the latest reading replaces the earlier ones.
        // A child that has just exited no longer lists it, and the last peak then stands.
        if (word == "VmHWM:") lines >> peak;
      }
    }
  });
  if (status != 0) throw Error("{} failed", program);
  // The peak is read in kilobytes: 256,000 become 250 MB.
  return {milliseconds, peak / 1024};
}

}  // namespace

BENCH(IslandGameCode) {
  for (const Island& island : kIslands) MeasureGameCode(island);
}

BENCH(IslandDrawing) {
  for (const Island& island : kIslands) {
    // Each call walks the whole island again, as the quality holds for a whole walk.
    const auto median = [&](int quality) { return Bench::Percentile(DrawAlong(island, quality).times, 0.5); };
    Bench::AtMost(island.scene + ": a whole frame, default quality", median(kDefault), 40, "ms");
    Bench::AtMost(island.scene + ": a whole frame, lowest quality", median(kLowest), 20, "ms");
    Bench::AtMost(island.scene + ": most draw calls, highest quality", DrawAlong(island, kHighest).mostCalls,
                  300, "calls");
  }
}

BENCH(IslandLoading) {
  // Runs in a new process so that the time includes starting the program, not just the scene.
  Bench::AtMost("start to the first menu frame", RunAlone("start 'MainMenu' wait() pixels {}").milliseconds,
                1000, "ms");
  for (const Island& island : kIslands) {
    Playtest play;
    // The menu is drawn first and untimed, so the start-up cost stays out of the island's loading
    // time.
    play.Run("start 'MainMenu' wait() pixels {}");
    const double load =
        Bench::Milliseconds([&] { play.Run(fmt::format("start '{}' wait() pixels {{}}", island.scene)); });
    Bench::AtMost(island.scene + ": loading, to its first drawn frame", load, 1000, "ms");
  }
  // Each walk has a process of its own because a peak never falls: in a shared one, an earlier
  // island could set the figure for a later one.
  for (const Island& island : kIslands) {
    const Process walk =
        RunAlone(fmt::format("include 'lib/routes/{}' (function() pixels {{}} end)", island.route));
    Bench::AtMost(island.scene + ": peak memory, from the menu to the end", walk.peakMegabytes, 250, "MB");
  }
}
