/*
 * Drives the application from a Lua script, whose calls advance the game frame by frame. Each
 * frame lasts one over the frame rate in game time, however long it really takes. The sandbox and
 * the virtual devices outlive a restart, while the application and its world are replaced. Errors
 * logged by the game are counted against the number at construction, and the checks after frames
 * and script runs turn them into exceptions.
 */
#include "tools/playtest/playtest.h"

#include <malloc.h>

#include <chrono>
#include <thread>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/script/content.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Engine {
namespace {

size_t AllocatedBytes() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes();
#else
  // Adds the blocks that malloc maps separately to those in use on the heap. The address sanitizer
  // replaces malloc, so its own count is taken above.
  return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

/// As Lua reads a condition: all but false and nil hold.
bool Holds(const Function& condition) {
  // A value that is no boolean holds unless it is nil, so 0 and the empty string hold too.
  const Value answer = condition({});
  return answer.If<bool>() ? *answer.If<bool>() : !answer.IsNil();
}

}  // namespace

// The errors are counted before the application starts, so those logged during its start make the
// first check fail.
Playtest::Playtest(WorldOptions options, int framesPerSecond)
    : options_(std::move(options)),
      framesPerSecond_(framesPerSecond),
      errorsBefore_(LoggedErrorCount()),
      folder_(ContentFolder().parent_path() / "tests/play"),
      script_({.bytes = 256 << 20, .instructions = 0}) {
  // Kept in the options, so that a restart finds the same saves.
  if (options_.saves.empty()) options_.saves = freshSaves_.Path();
  application_.emplace(options_);
  DefineClockCalls();
  DefineSceneCalls();
  DefineFilmCalls();
  DefineSoundCalls();
  DefineInputCalls();
  DefinePictureCalls();
}

void Playtest::RunFile(const std::filesystem::path& file) { Run(ReadFile(file), file.filename()); }

void Playtest::Run(std::string_view code, const std::string& name) {
  script_.Run(code, name);
  FailOnLoggedErrors();
}

void Playtest::Define(const std::string& name, size_t argumentCount, Function call) {
  script_.SetGlobal(name, Function([argumentCount, call = std::move(call)](Values given) {
                      std::vector<Value> arguments(given.begin(), given.end());
                      // Fills up with nil but never drops a value: for a count of 3, one argument
                      // becomes three and five stay five.
                      arguments.resize(std::max(argumentCount, given.size()));
                      return call(arguments);
                    }));
}

void Playtest::RunFrame(bool draw) {
  const float seconds = 1.0f / static_cast<float>(framesPerSecond_);
  // A frame runner isn't told about `draw`, so it has to decide about drawing itself.
  frameRunner ? frameRunner(GetWorld(), seconds) : GetWorld().RunFrame(seconds, draw);
  FailOnLoggedErrors();
}

// The starting count is never moved up, so after one error every later check throws as well.
void Playtest::FailOnLoggedErrors() const {
  if (LoggedErrorCount() > errorsBefore_) throw Error("the game logged an error");
}

void Playtest::Wait(double seconds) {
  // Waits one frame at least, even for 0 seconds. Half a second at 60 frames is 30.
  const auto frames = std::max(1L, std::lround(seconds * framesPerSecond_));
  for (long frame = 0; frame < frames; ++frame) RunFrame();
}

bool Playtest::WaitUntil(const Function& condition, double seconds) {
  // Checks before the first frame and again after the last. One second at 60 frames allows 60
  // frames and 61 checks, and 0 seconds allow one check without a frame.
  for (long framesLeft = std::lround(seconds * framesPerSecond_);; --framesLeft) {
    if (Holds(condition)) return true;
    if (framesLeft <= 0) return false;
    RunFrame();
  }
}

bool Playtest::WaitForThread(const Function& condition, double seconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  const std::chrono::duration<double> limit(seconds);
  const std::chrono::duration<double> frame(1.0 / framesPerSecond_);
  for (long frames = 1;; ++frames) {
    if (Holds(condition)) return true;
    if (Clock::now() - start >= limit) return false;
    // Each frame is due at a time counted from the start, not from the frame before, so delays
    // don't add up. At 60 frames per second the third is due after 50 ms.
    std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(frame * frames));
    RunFrame();
  }
}

void Playtest::DefineClockCalls() {
  Define("wait", 1,
         [this](Values a) { return Wait(FromValue<std::optional<double>>(a[0]).value_or(0)), Value(); });
  Define("wait_until", 3, [this](Values a) {
    const auto seconds = FromValue<double>(a[1]);
    if (WaitUntil(FromValue<Function>(a[0]), seconds)) return Value();
    throw Error("waited {} s in vain for {}", seconds,
                FromValue<std::optional<std::string>>(a[2]).value_or("the condition"));
  });
  Define("wait_for_thread", 3, [this](Values a) {
    const auto seconds = FromValue<double>(a[1]);
    if (WaitForThread(FromValue<Function>(a[0]), seconds)) return Value();
    throw Error("waited {} s of the wall clock in vain for {}", seconds,
                FromValue<std::optional<std::string>>(a[2]).value_or("the condition"));
  });
  Define("now", 0, [](Values) { return Value(Time::UnscaledNow()); });
  Define("time_scale", 0, [](Values) { return Value(Time::Scale()); });
  Define("frame_rate", 1, [this](Values a) {
    // At least 1, because the length of a frame is found by dividing by it. A film already begun
    // keeps its own rate.
    framesPerSecond_ = std::max(1, FromValue<int>(a[0]));
    return Value();
  });
  Define("restart", 0, [this](Values) {
    GetWorld().Quit();
    devices_.UnplugPad();
    // The old application is destroyed before the new one is built, so the two never exist
    // together.
    application_.emplace(options_);
    // The listener belonged to the previous audio system. This also starts `sounds` with an empty
    // list.
    DefineSoundCalls();
    return Value();
  });
  Define("quitting", 0, [this](Values) { return Value(GetWorld().IsQuitting()); });
  Define("allocated_bytes", 0, [](Values) { return ToValue(AllocatedBytes()); });
  Define("errors_of", 1, [](Values a) {
    // Has to live during the call: it collects the errors, which the script then gets as a list.
    const LogCapture log;
    FromValue<Function>(a[0])({});
    return ToValue(log.errors);
  });
}

void Playtest::DefineSceneCalls() {
  const auto classNamed = [](const Value& name) -> const TypeInfo& {
    const TypeInfo* type = TypeInfo::Find(FromValue<std::string>(name));
    // Must not return, since the pointer is dereferenced next.
    if (!type) name.Mismatch("the name of a class");
    return *type;
  };
  script_.AllowImports("include", folder_);
  Define("start", 1, [this](Values a) {
    auto scene = FromValue<std::string>(a[0]);
    // A scene file that exists as given comes first, then one in the tests' folder. Names without
    // ".lua" are passed on unchanged.
    if (scene.ends_with(".lua") && !std::filesystem::exists(scene)) scene = folder_ / scene;
    GetWorld().LoadSceneNow(scene);
    FailOnLoggedErrors();
    return Value();
  });
  Define("scene", 0, [this](Values) { return Value(GetWorld().SceneName()); });
  Define("spawn", 1,
         [this](Values a) { return ToValue(GetWorld().Get<Content>().Spawn(FromValue<std::string>(a[0]))); });
  Define("find", 1, [this](Values a) {
    const auto name = FromValue<std::string>(a[0]);
    // An active object is preferred to an inactive one of the same name.
    SceneObject* active = GetWorld().Find(name);
    return ToValue(active ? active : GetWorld().Find(name, Search::All));
  });
  Define("find_all", 1, [this, classNamed](Values a) {
    std::vector<Component*> found = GetWorld().FindAll<Component>();
    // Objects of derived classes are kept too.
    std::erase_if(found, [&type = classNamed(a[0])](Component* c) { return !c->GetType().IsA(type); });
    return ToValue(found);
  });
  Define("service", 1, [this, classNamed](Values a) { return ToValue(GetWorld().Get(classNamed(a[0]))); });
  Define("cast", 3, [](Values a) {
    const auto from = FromValue<Vec3>(a[0]), to = FromValue<Vec3>(a[1]);
    const LayerMask layers = a[2].IsNil() ? LayerMask::Everything() : FromValue<LayerMask>(a[2]);
    // The ray is only as long as the distance between the points, so what lies behind the second
    // isn't looked for.
    const auto hit = Physics::Raycast({from, Normalized(to - from)}, glm::distance(from, to), layers);
    return hit ? ToValue(&hit->collider->Owner()) : Value();
  });
}

}  // namespace Engine
