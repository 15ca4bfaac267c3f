/*
 * A component for tests that records its lifecycle callbacks as "name.callback" and runs a
 * replaceable function in each step and frame. Describe gives content its fields and operations by
 * name, so Lua scenes can fill and call it.
 */
#pragma once

#include "engine/scene/type.h"
#include "tests/support/world_test.h"

namespace Engine {

/// Notes its callbacks in one shared list, and runs what a test hangs on them.
class Probe : public Component {
 public:
  enum class Mood { Calm, Jumpy };

  // Content and its error messages use these names. Add has two forms: without an argument it adds
  // 1, with a whole number it adds that.
  static void Describe(Type<Probe>& type) {
    type.Field("count", &Probe::count)
        .Field("mood", &Probe::mood)
        .Field("other", &Probe::other)
        .Field("friends", &Probe::friends)
        .Field("onPoke", &Probe::onPoke)
        .Operation("Add", [](Probe& self) { ++self.count; })
        .Operation("Add", [](Probe& self, int amount) { self.count += amount; });
  }

  static inline std::vector<std::string> calls;

  int count = 0;
  Mood mood = Mood::Calm;
  Ref<Transform> other;
  std::vector<Ref<Probe>> friends;
  Event<int> onPoke;
  // Starts as a function that does nothing, because calling an empty std::function throws.
  std::function<void()> inStep = [] {};
  std::function<void()> inFrame = [] {};

 private:
  void Note(const char* callback) { calls.push_back(Owner().Name() + "." + callback); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  // Steps and frames aren't noted, so the list doesn't grow with the number of frames run.
  void OnPhysicsStep() override { inStep(); }
  void OnFrame() override { inFrame(); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

}  // namespace Engine
