#pragma once

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/script/content.h"

namespace Engine {

/// A world without a display, whose services start as they are used.
class WorldTest : public testing::Test {
 protected:
  /// Adds what a piece of content returns, and gives its first object.
  SceneObject& Spawn(std::string_view content) { return world.Get<Content>().Spawn(content); }

  template <class T>
  T Evaluate(std::string_view content) {
    return FromValue<T>(world.Get<Content>().Evaluate(content));
  }

  /// The component on the object of this name, active or not.
  template <class T>
  T& The(std::string_view name) {
    return *Ref<T>(Ref<SceneObject>(world.Find(name, Search::All))->Get<T>());
  }

  /// Each frame has exactly one physics step.
  void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) world.RunFrame(Time::kStep);
  }
  void RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / Time::kStep))); }

  World world;
};

/// The same with the project's layers and services.
class ProjectTest : public WorldTest {
 protected:
  ProjectTest() { world.Get<Content>().LoadProject(); }
};

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

/// What `work` throws, as text; empty when it doesn't.
template <class Work>
std::string FailureOf(Work&& work) {
  try {
    work();
  } catch (const std::exception& failure) {
    return failure.what();
  }
  return {};
}

}  // namespace Engine

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& v, std::ostream* out) {
  for (int i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << v[i];
  *out << ")";
}

}  // namespace glm
