#pragma once

#include <filesystem>
#include <optional>

#include "engine/app/application.h"
#include "engine/base/paths.h"
#include "engine/platform/virtual_devices.h"
#include "engine/script/sandbox.h"

namespace Engine {

/// Runs the real game off screen, on a fixed clock, as a Lua script directs. docs/content.md lists the calls.
class Playtest {
 public:
  /// Without a saves folder in the options it uses a fresh one.
  explicit Playtest(WorldOptions options = {}, int framesPerSecond = 60);

  /// Throws when an assertion fails, the script is bad, or the game logs an error.
  void RunFile(const std::filesystem::path& file);
  void Run(std::string_view code, const std::string& name = "playtest");

  /// Gives scripts a call. `call` gets at least `argumentCount` values, nil for those left out.
  void Define(const std::string& name, size_t argumentCount, Function call);
  World& GetWorld() { return application_->GetWorld(); }
  void RunFrame(bool draw = false);

  /// Runs each frame in place of `World::RunFrame`, for benchmarks that time or draw them.
  std::function<void(World& world, float seconds)> frameRunner;

 private:
  void DefineClockCalls();
  void DefineSceneCalls();
  void DefineFilmCalls();
  void DefinePictureCalls();
  /// Listens to the present world, so each new world needs it again.
  void DefineSoundCalls();
  void DefineInputCalls();
  void Wait(double seconds);
  bool WaitUntil(const Function& condition, double seconds);
  /// Runs frames at the wall clock's pace until the condition holds, for `seconds` of the wall clock at most:
  /// for work on another thread, which a fixed clock outruns.
  bool WaitForThread(const Function& condition, double seconds);
  void FailOnLoggedErrors() const;

  TemporaryFolder freshSaves_;
  WorldOptions options_;
  int framesPerSecond_;
  int errorsBefore_;
  std::filesystem::path folder_;  ///< tests/play, where `include` and `start` look for files.
  std::optional<Application> application_;
  VirtualDevices devices_;
  Sandbox script_;
};

}  // namespace Engine
