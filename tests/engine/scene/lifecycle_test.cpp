/*
 * Spawns small scenes of Probes from Lua text, runs frames by hand, and checks when components are
 * called, skipped and destroyed. What happened is read back from the call list that Probes share,
 * or from counters that a test's own lambdas raise. The later tests cover steps in scaled time,
 * coroutines bound to a component, event listeners that change during a call, and copies of object
 * trees.
 */
#include "tests/engine/scene/probe.h"

namespace Engine {

ENGINE_TYPE(Probe);

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Lifecycle : public WorldTest {
 protected:
  // The list is static and outlives a test, so what earlier Probes noted is dropped first.
  Lifecycle() { Probe::calls.clear(); }
  // Empties the list as it is read, so that a check sees just the callbacks since the one before.
  static std::vector<std::string> TakeCalls() { return std::exchange(Probe::calls, {}); }
};

TEST_F(Lifecycle, CallbacksComeInTreeOrderAndInactiveObjectsWait) {
  Spawn(R"(return { object "A" { Probe {}, object "B" { Probe { enabled = false } } },
                    object "Asleep" { active = false, Probe {} }, object "C" { Probe {} } })");
  // B's disabled Probe is created but neither enabled nor started, and Asleep gets nothing yet.
  // Starts come after the whole tree's creates and enables, and the second frame repeats none.
  RunFrames(2);
  EXPECT_THAT(TakeCalls(),
              ElementsAre("A.create", "A.enable", "B.create", "C.create", "C.enable", "A.start", "C.start"));

  // Switching calls back at once, so Asleep's create and enable precede A's disable; just the
  // start waits for a frame. A has started before and doesn't start again.
  The<Probe>("Asleep").Owner().SetActive(true);
  The<Probe>("A").Owner().SetActive(false);
  The<Probe>("A").Owner().SetActive(true);
  RunFrames(1);
  EXPECT_THAT(TakeCalls(),
              ElementsAre("Asleep.create", "Asleep.enable", "A.disable", "A.enable", "Asleep.start"));
}

TEST_F(Lifecycle, DestructionWaitsForTheFramesEndAndTurnsHandlesFalse) {
  const Ref<SceneObject> parent = Spawn(R"(return object "A" { object "B" { Probe {} } })");
  const Ref<Probe> child = The<Probe>("B");
  Destroy(parent);
  EXPECT_TRUE(child);
  RunFrames(1);
  world.Create("Newcomer").Add<Probe>();  // It may get the dead one's memory, but not its handles.
  EXPECT_FALSE(parent || child);
  EXPECT_THAT(FailureOf([&] { child->count = 1; }), HasSubstr("destroyed"));
}

TEST_F(Lifecycle, AFailingOrSelfDestroyingCallbackLetsTheFrameGoOn) {
  Spawn(
      R"(return object "Root" { each({ "Bad", "Brief", "Victim", "Good" }, function(n) return object(n) { Probe {} } end) })");
  int frames = 0;
  The<Probe>("Bad").inFrame = [] { Ref<Probe>()->count = 1; };
  The<Probe>("Brief").inFrame = [&] {
    DestroyNow(world.Find("Victim"));
    DestroyNow(world.Find("Brief"));
  };
  // Brief destroys Victim before its turn. Had Victim still run, frames would be 101.
  The<Probe>("Victim").inFrame = [&] { frames += 100; };
  The<Probe>("Good").inFrame = [&] { ++frames; };
  LogCapture log;
  RunFrames(1);
  EXPECT_EQ(frames, 1);
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Root/Bad (Probe)")));
}

TEST_F(Lifecycle, StepsFollowScaledTimeAndAreBoundedAfterAStall) {
  const auto stepsIn = [&](int frames, float seconds, float scale) {
    const uint64_t before = Time::StepCount();
    Time::SetScale(scale);
    for (int i = 0; i < frames; ++i) world.RunFrame(seconds);
    return Time::StepCount() - before;
  };
  // One second in 144 frames gives 50 steps, so a step is 0.02 s. At half speed 50 such frames
  // make 0.5 s, or 25 steps, and the stall of 30 s gives 5 instead of 1500.
  EXPECT_EQ(stepsIn(144, 1 / 144.0f, 1), 50u);
  EXPECT_EQ(stepsIn(50, 0.02f, 0.5f), 25u);
  EXPECT_EQ(stepsIn(50, 0.02f, 0), 0u);
  EXPECT_EQ(stepsIn(1, 30, 1), 5u);
  // Frames of a step's length, which a float can't hold exactly, each run one, however long the game runs.
  for (int i = 0; i < 2000; ++i) ASSERT_EQ(stepsIn(1, 1 / 50.0f, 1), 1u) << "frame " << i;
}

Sequence CountTwice(int* counter) {
  ++*counter;
  co_await Seconds(0.1f);
  ++*counter;
}

Sequence CountForever(int* counter) {
  // One CountTwice ends and the next begins without a wait between them, so the counter goes 1, 3,
  // 5.
  for (;;) co_await CountTwice(counter);
}

TEST_F(Lifecycle, SequencesWaitInScaledTimeAndEndWithTheirObject) {
  auto& probe = world.Create("A").Add<Probe>();
  int counter = 0;
  const SequenceId id = probe.StartSequence(CountForever(&counter));
  RunFrames(4);
  Time::SetScale(0);
  RunFrames(20);
  EXPECT_EQ(counter, 1);
  Time::SetScale(1);
  // Disabling the component doesn't stop its sequence: the next frame completes the 0.1 s and
  // takes the counter to 3. Deactivating the object below does end it, and reactivating doesn't
  // bring it back.
  probe.SetEnabled(false);
  RunFrames(1);
  EXPECT_EQ(counter, 3);

  probe.Owner().SetActive(false);
  probe.Owner().SetActive(true);
  RunFrames(20);
  EXPECT_EQ(counter, 3);
  EXPECT_FALSE(probe.IsSequenceRunning(id));
}

TEST_F(Lifecycle, EventListenersMayComeGoAndDieDuringACall) {
  std::array<Probe*, 4> probes;
  for (Probe*& probe : probes) probe = &world.Create("P").Add<Probe>();
  std::string heard;
  Event<char> event;
  // Changes the list from inside a call, and goes on using its captures after removing itself.
  // During 'a' just probe 3 is left to hear it; the listener added here waits for 'b' and, being
  // last, puts its "+" after "b3".
  event.Add(probes[0], [&] {
    event.Remove(probes[0]);
    event.Remove(probes[1]);
    DestroyNow(probes[2]);
    event.Add(probes[0], [&] { heard += "+"; });
  });
  for (size_t i = 1; i < probes.size(); ++i)
    event.Add(probes[i], [&, i](char c) { heard += c + std::to_string(i); });
  event.Raise('a');
  event.Raise('b');
  EXPECT_EQ(heard, "a3b3+");
}

TEST_F(Lifecycle, ACopyOfATemplateRefersIntoItself) {
  SceneObject& original = Spawn(R"(return {
    object "Template" { active = false,
      Probe { count = 3, other = ref "Outside", friends = { ref "Part" }, onPoke = call(ref "Part", "Probe.Add") },
      object "Part" { Probe {} } },
    object "Outside" {} })");
  SceneObject& copy = Instantiate(original, {1, 2, 3}, kNoRotation);
  const Probe& probe = *copy.Get<Probe>();
  // The call has no argument of its own, so the raised 7 reaches Probe.Add on the copy's Part,
  // although the copy is inactive. The original's Part stays at 0, while "Outside", not being part
  // of the template, is shared by both.
  probe.onPoke.Raise(7);

  EXPECT_FALSE(copy.IsActive());
  EXPECT_EQ(probe.count, 3);
  EXPECT_EQ(probe.other->Owner().Name(), "Outside");
  EXPECT_EQ(probe.friends.at(0)->Owner().Parent(), &copy);
  EXPECT_EQ(probe.friends.at(0)->count, 7);
  EXPECT_EQ(original.Get<Probe>()->friends.at(0)->count, 0);
}

}  // namespace
}  // namespace Engine
