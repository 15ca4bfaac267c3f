// A real window on a virtual display, so small that even the software driver draws faster than the cap.
#include <fmt/format.h>
#include <signal.h>

#include <cmath>
#include <cstdio>
#include <ctime>

#include "bench/bench.h"
#include "engine/base/error.h"
#include "engine/platform/window.h"
#include "tools/playtest/playtest.h"

namespace {

using namespace Engine;

constexpr IVec2 kSize{480, 270};

/// An X server that windows open on for as long as it lives.
class VirtualDisplay {
 public:
  // The shell prints its process id and then becomes Xvfb through exec, so the first number is the
  // id to signal later. Xvfb writes the second, its display number, once it is ready, so reading
  // both also waits for the server.
  VirtualDisplay()
      : output_(popen(fmt::format("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 {}x{}x24 2>/dev/null",
                                  kSize.x, kSize.y)
                          .c_str(),
                      "r")) {
    int number = 0;
    if (!output_ || std::fscanf(output_, "%d %d", &process_, &number) != 2) throw Error("Xvfb didn't start");
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
    // With a Wayland display still named, a window could open on the desktop instead of the
    // virtual server.
    unsetenv("WAYLAND_DISPLAY");
  }
  ~VirtualDisplay() {
    // The signal must come first, because pclose waits for the server to exit and it would
    // otherwise keep running.
    kill(process_, SIGTERM);
    pclose(output_);
  }

 private:
  FILE* output_;
  int process_ = 0;
};

// Counts the CPU time of the calling thread alone, so sleeping until the next frame and the work
// of other threads are left out.
double ThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void Measure(Playtest& play, const std::string& state) {
  constexpr int kWarmUp = 30, kFrames = 180;
  Window& window = play.GetWorld().Get<Window>();
  window.SetVSync(false);  // The cap alone then sets the pace.
  const auto run = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) play.RunFrame(true);
  };
  run(kWarmUp);
  const double before = ThreadMilliseconds();
  const double time = Bench::Milliseconds([&] { run(kFrames); });
  const int cap = window.TargetFrameRate() > 0 ? window.TargetFrameRate() : 60;
  // Rounding keeps a tiny overshoot from counting as over: 180 frames in 2985 ms are 60.3 a
  // second, reported as 60.
  Bench::AtMost(state + ": frames a second", std::round(kFrames * 1000 / time), cap, "fps");
  Bench::AtMost(state + ": the game's thread is busy for", (ThreadMilliseconds() - before) / time * 100, 75,
                "%");
}

}  // namespace

BENCH(FrameCap) {
  // Declared before the playtest, so that it is destroyed after it and the window closes while its
  // server still runs.
  const VirtualDisplay display;
  Playtest play({.offscreen = false, .size = kSize});
  play.Run("start 'MainMenu' wait(1)");
  Measure(play, "in the menu");
  play.Run(R"(start "Workshop" wait(1)
              key("Escape", true) wait(0.1) key("Escape", false) wait(1)
              assert(find("GameController").GameController.State == "Paused"))");
  Measure(play, "paused");
}
