/*
 * Checks tweens, animators, feedback players, timelines and spline followers by running them in a
 * small world. Each test builds its objects in code or from a script given to Spawn, advances time
 * with RunFor or RunFrames, and compares positions with values worked out by hand. Probe counters
 * and completion callbacks show which events were raised, and how often.
 */
#include "engine/animation/animator.h"
#include "engine/animation/feedback_player.h"
#include "engine/animation/spline.h"
#include "engine/animation/timeline.h"
#include "engine/animation/tweens.h"
#include "tests/engine/scene/probe.h"

namespace Engine {
namespace {

using Animation = WorldTest;

// The 8 units at speed 4 take 2 seconds. After 1 second the sine ease has covered 1 - cos(45°),
// about 0.29 of the way, or 2.34 units. The 5 seconds at time scale 0 must add nothing, so one
// more second completes the move.
TEST_F(Animation, ASpeedBasedTweenTakesDistanceOverSpeedOfScaledTime) {
  Transform& door = world.Create("Door").GetTransform();
  int completions = 0;
  Tweens::LocalMove(door, {0, 8, 0}, 4).SetSpeedBased().SetEase(Ease::InSine).OnComplete(&door, [&] {
    ++completions;
  });
  RunFor(1);
  Time::SetScale(0);
  RunFor(5);
  EXPECT_NEAR(door.Position().y, 8 * (1 - std::cos(kPi / 4)), 1e-3);
  Time::SetScale(1);
  RunFor(1);
  EXPECT_EQ(door.Position().y, 8);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Tweens::IsTweening(&door));
}

TEST_F(Animation, APunchRingsDownAndKilledOrOrphanedTweensNeverComplete) {
  Transform& ball = world.Create("Ball").GetTransform();
  Tweens::PunchScale(ball, {0, 0.5f, 0}, 0.5f, 10, 1);
  float highest = 1, lowest = 1;
  // A frame lasts 0.02 seconds, so 26 frames cover 0.52 seconds, just past the punch's 0.5. The
  // scale must then be exactly 1 again.
  for (int frame = 0; frame < 26; ++frame, RunFrames(1)) {
    highest = std::max(highest, ball.LocalScale().y);
    lowest = std::min(lowest, ball.LocalScale().y);
  }
  EXPECT_NEAR(highest, 1.5, 0.08);
  EXPECT_LT(lowest, 0.7);
  EXPECT_EQ(ball.LocalScale(), Vec3(1));

  SceneObject& doomed = world.Create("Doomed");
  for (Transform* target : {&ball, &doomed.GetTransform()}) {
    // Either callback would fail the test. One tween is killed by its target, the other loses its
    // target to Destroy, and the run that follows is long enough for both to have finished.
    Tweens::Move(*target, kUp, 0.2f).OnComplete(&ball, [] { FAIL(); });
  }
  RunFrames(2);
  Tweens::Kill(&ball);
  Destroy(&doomed);
  RunFor(1);
  EXPECT_LT(ball.Position().y, 0.5);
}

TEST_F(Animation, AnAnimatorFollowsTriggersAndBoolsAndUndoesItsClips) {
  Spawn(R"(return object "Bug" { Probe {}, object "Body" { object "Head" { at = { 0, 1, 0 } } }, Animator {
    { name = "Idle" },
    { name = "Nod", next = "Idle", clip = AnimationClip {
        { object = "Head", member = "localPosition", relative = true, { 0, 0 }, { 1, { 0, 2, 0 }, "Linear" } },
        events = { { at = 0.5, call = "Probe.Add", 10 } } } },
    { name = "Spin", whileBool = "Dizzy", clip = AnimationClip { loop = true,
        { member = "localRotation", { 0, 0 }, { 1, 360, "Linear" } }, events = { { at = 1, call = "Probe.Add" } } } },
  } })");
  auto& animator = The<Animator>("Bug");
  animator.SetTrigger("Nod");
  RunFor(0.76f);
  // The clip is relative: 0.76 of the way to 2 adds 1.52 to the head's own height of 1.
  EXPECT_NEAR(The<Transform>("Head").Position().y, 2.52, 1e-3);
  RunFor(0.3f);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  // At 1.06 seconds the clip is over, so the state falls back to Idle and the head to its own
  // height.
  EXPECT_EQ(The<Transform>("Head").Position().y, 1);

  animator.SetBool("Dizzy", true);
  RunFor(2.76f);
  // After two full turns, the remaining 0.76 seconds give 0.76 * 360 = 273.6 degrees.
  EXPECT_NEAR(The<Transform>("Bug").EulerAngles().y, 273.6, 0.1);
  animator.SetBool("Dizzy", false);
  RunFrames(1);
  EXPECT_EQ(The<Transform>("Bug").Rotation(), kNoRotation);
  // Nod's event added 10, and Spin's event added 1 in each of its two completed loops.
  EXPECT_EQ(The<Probe>("Bug").count, 12);
}

// Both players move the same member of the page. Starting In must also drop Out's pending
// SetActive call, or the page would be gone a second later. Out then runs undisturbed and does
// hide it, all at time scale 0.
TEST_F(Animation, FlyingInCancelsFlyingOutEvenWhilePaused) {
  Spawn(R"(return { object "Page" {},
    object "In" { FeedbackPlayer { { target = ref "Page", member = "localPosition", to = 0, duration = 0.2 } } },
    object "Out" { FeedbackPlayer { { target = ref "Page", member = "localPosition", to = { 9, 0, 0 }, duration = 0.2 },
                                    { delay = 0.3, call = call(ref "Page", "SetActive", false) } } } })");
  Time::SetScale(0);
  The<FeedbackPlayer>("Out").Play();
  RunFor(0.1f);
  EXPECT_GT(The<Transform>("Page").Position().x, 4);
  The<FeedbackPlayer>("In").Play();
  RunFor(1);
  EXPECT_EQ(The<Transform>("Page").Position().x, 0);
  EXPECT_TRUE(world.Find("Page"));
  The<FeedbackPlayer>("Out").Play();
  RunFor(1);
  EXPECT_FALSE(world.Find("Page"));
}

TEST_F(Animation, ATimelineDrivesACartAndRaisesEachSignalOnce) {
  Spawn(R"(return object "Scene" { Probe {}, Spline { { 0, 0, 0 }, { 0, 0, 2 }, { 0, 0, 10 } },
    object "Cart" { DollyCart { track = ref "Scene" } },
    Timeline { clip = AnimationClip { { object = "Cart", member = "DollyCart.position", { 0, 0 }, { 2, 1, "Linear" } } },
               signals = { { at = 3, call(ref ".", "Probe.Add", 10) }, { at = 0, call(ref ".", "Probe.Add") } } } })");
  The<Timeline>("Scene").Play();
  RunFor(1);
  // Playing again midway must not start over, or the signal at 0 would be raised twice.
  The<Timeline>("Scene").Play();
  // Half of the track is measured by distance: 5 of 10 units, not the middle point at 2.
  EXPECT_NEAR(The<Transform>("Cart").Position().z, 5, 0.05);
  RunFor(2);
  // The signals add 1 at the start and 10 at 3 seconds, so the timeline has to outlast its
  // 2-second clip.
  EXPECT_EQ(The<Probe>("Scene").count, 11);
  EXPECT_FALSE(The<Timeline>("Scene").IsPlaying());
}

TEST_F(Animation, AFollowerGoesRoundAtAnEvenSpeedThroughThePoints) {
  Spawn(
      R"(return object "Path" { at = { 0, 5, 0 }, Spline { closed = true, { 0, 0, 0 }, { 4, 0, 0 }, { 20, 0, 9 }, { -3, 0, 12 } },
                                  object "Walker" { SplineFollower { spline = ref "Path", speed = 5 } } })");
  const auto& path = The<Spline>("Path");
  // Points count from 0, so this is the third one, raised by the path's own height of 5.
  EXPECT_THAT(path.PositionAt(path.PercentOfPoint(2)), IsNear(Vec3(20, 5, 9), 1e-3f));
  RunFrames(1);
  for (int frame = 0; frame < 700; ++frame) {
    const Vec3 before = The<Transform>("Walker").Position();
    RunFrames(1);
    // Speed 5 over a 0.02-second frame gives 0.1 units, however unevenly the points are spaced.
    ASSERT_NEAR(glm::distance(before, The<Transform>("Walker").Position()), 0.1, 0.01);
  }
}

}  // namespace
}  // namespace Engine
