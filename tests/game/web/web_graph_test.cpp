/*
 * Builds and tears down webs through the WebController and checks that the graph of knots and
 * threads stays consistent. Tests describe an end with OnScenery or On, join two ends with Build,
 * and delete through DeletePiece or by breaking what the web is tied to. ExpectSound then walks
 * the whole graph under the controller. The last test repeats this with random changes, so a
 * broken rule shows up right after the change that caused it.
 */
#include "engine/audio/sound_emitter.h"
#include "engine/base/random.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "game/web/web_controller.h"
#include "game/web/web_joint.h"
#include "game/web/web_thread.h"
#include "game/world/movable_object.h"
#include "tests/support/world_test.h"

namespace Scripts::Web {
namespace {

using Singletons::WebController;
using End = WebController::End;

class WebGraph : public ProjectTest {
 protected:
  WebGraph() {
    Spawn(R"(return { import "prefabs/level" {},
                      object "Ground" { at = { 0, -1, 0 }, BoxCollider { size = { 500, 2, 500 } } } })");
    RunFrames(1);
  }

  End OnScenery(Vec3 position) { return {world.Find("Ground"), position}; }
  // An end placed on a knot's or thread's own object makes the new thread join the existing web
  // there instead of starting a separate one.
  static End On(const WebJoint& joint) { return {&joint.Node().Owner(), joint.Node().Position()}; }
  static End On(const WebThread& thread) { return {&thread.Owner(), thread.GetTransform().Position()}; }

  // The ends are taken by value, and CreateNewWebThread fills in the joints of these copies. If
  // CanBuildWeb refuses, nothing is built and the joints come back as the ends held them.
  static std::pair<Ref<WebJoint>, Ref<WebJoint>> Build(End from, End to) {
    if (WebController::CanBuildWeb(from, to)) WebController::Instance()->CreateNewWebThread(from, to);
    return {from.joint, to.joint};
  }

  // A spring sits on one of the two knots and points at the other's body. Either knot may own it,
  // so both directions are added up.
  static int SpringsBetween(const WebJoint& a, const WebJoint& b) {
    const auto oneWay = [](const WebJoint& from, const WebJoint& to) {
      return std::ranges::count(from.Node().Owner().GetAll<SpringJoint>(), to.Rb().Get(),
                                [](SpringJoint* spring) { return spring->connectedBody.Get(); });
    };
    return static_cast<int>(oneWay(a, b) + oneWay(b, a));
  }

  /// Whether any knot of the web that `start` is part of anchors it.
  static bool HangsOnSomething(const WebJoint& start) {
    // The list is both the queue and the record of visited knots. It grows during the walk, hence
    // the index instead of an iterator, and the check for known knots ends the walk when the web
    // has loops.
    std::vector<const WebJoint*> web{&start};
    for (size_t next = 0; next < web.size(); ++next) {
      if (web[next]->IsAnchored()) return true;
      for (const WebJoint* other : web[next]->ConnectedWebJoints()) {
        if (std::ranges::count(web, other) == 0) web.push_back(other);
      }
    }
    return false;
  }

  // The ASSERT macros leave this function at the first broken rule but do not end the calling
  // test; a caller that loops has to ask HasFailure itself.
  void ExpectSound() {
    for (const WebThread* thread : WebController::Instance()->Owner().GetAllInChildren<WebThread>()) {
      const auto& [first, second] = thread->WebJoints();
      ASSERT_TRUE(first && second && first != second);
      ASSERT_TRUE(first->Holds(thread) && second->Holds(thread) && first->IsLinkedTo(second));
    }
    for (const WebJoint* joint : WebController::Instance()->Owner().GetAllInChildren<WebJoint>()) {
      ASSERT_TRUE(IsFinite(joint->Node().Position()) && IsFinite(joint->Rb()->Velocity()));
      ASSERT_FALSE(joint->ConnectedWebJoints().empty());
      ASSERT_TRUE(HangsOnSomething(*joint)) << "a web hangs on nothing at y = " << joint->Node().Position().y;
      // As many threads as neighbours means that no two knots are joined by more than one thread.
      ASSERT_EQ(joint->AttachedWebThreads().size(), joint->ConnectedWebJoints().size());
      for (const WebJoint* other : joint->ConnectedWebJoints()) {
        ASSERT_TRUE(other && other->IsLinkedTo(joint));
        ASSERT_EQ(SpringsBetween(*joint, *other), 1);
      }
    }
  }
};

TEST_F(WebGraph, MergedKnotsThatDoubleAThreadLeaveOneThreadWithItsSpring) {
  const auto [a, b] = Build(OnScenery({0, 9, 10}), OnScenery({20, 9, 10}));
  // Three detours from a to b, each with a free knot that hangs on one common hook.
  Ref<WebJoint> hook = Build(OnScenery({10, 30, 10}), On(*a->AttachedWebThreads().back())).first;
  // The hook is tied to the newest thread of a, which splits it at a free knot. That must happen
  // before the next thread from a to b is built, so that a and b are not linked directly twice.
  for (int detour = 0; detour < 2; ++detour) {
    Build(On(*a), On(*b));
    Build(On(*hook), On(*a->AttachedWebThreads().back()));
  }
  Build(On(*a), On(*b));
  // Three threads lead to the free knots and one goes straight to b.
  ASSERT_EQ(a->AttachedWebThreads().size(), 4u);

  // Without the hook the three free knots have no reason to stay. Each detour would collapse into
  // another thread from a to b, and of these only one may remain, with a single spring.
  WebController::Instance()->DeletePiece(hook, nullptr);
  EXPECT_EQ(world.FindAll<WebThread>().size(), 1u);
  EXPECT_EQ(world.FindAll<WebJoint>().size(), 2u);
  ExpectSound();
}

TEST_F(WebGraph, AWebGoesOnceNothingHoldsItAndStaysWhileSomethingDoes) {
  Spawn(R"(local props = import "prefabs/props"
           return { props.crate "A" { at = { 0, 1.5, 0 } }, props.crate "B" { at = { 10, 1.5, 0 } } })");
  RunFrames(1);
  const auto tie = [&](const char* name) {
    const SceneObject& crate = The<Environment::MovableObject>(name).Owner();
    return End(world.Find(name), crate.GetTransform().Position() + kUp * 1.5f);
  };
  const auto threads = [&] { return world.FindAll<WebThread>().size(); };
  Build(tie("A"), tie("B"));
  ASSERT_EQ(threads(), 1u);
  SceneObject& b = *world.Find("B");

  // Off and on again before the next step, as a zone that restarts.
  b.SetActive(false);
  b.SetActive(true);
  The<Environment::MovableObject>("A").Break();
  RunFrames(3);
  EXPECT_EQ(threads(), 1u) << "it still hangs on B";

  // Tying to the middle of the thread splits it in two, so one thread becomes three: two halves
  // and the new one.
  const auto [pinned, knot] = Build(OnScenery({10, 9, 10}), On(*world.FindAll<WebThread>().front()));
  b.SetActive(false);
  RunFrames(3);
  EXPECT_EQ(threads(), 3u) << "it still hangs on the scenery";
  // A and B are both gone by now, so the pinned knot alone holds the web. The count is taken
  // without running a frame: the rest must go within the call.
  WebController::Instance()->DeletePiece(pinned, nullptr);
  EXPECT_EQ(threads(), 0u) << "the knot that held it was deleted";
  EXPECT_EQ(world.FindAll<WebJoint>().size(), 0u);
}

TEST_F(WebGraph, TwoHardHitsInOneStepBreakAPotOnce) {
  Spawn(R"(local props = import "prefabs/props"
           return { props.pot "Pot" { at = { 20, 9, 0 }, inside = ref "Prize" }, object "Prize" { active = false } })");
  The<Environment::MovableObject>("Pot").Break();
  The<Environment::MovableObject>("Pot").Break();
  // The two are the inactive original and the one copy that a break brings out. A second break
  // that counted would make three.
  EXPECT_EQ(std::ranges::count_if(world.Roots(), [](Transform* t) { return t->Owner().Name() == "Prize"; }),
            2);
}

TEST_F(WebGraph, StaysSoundThroughTenThousandRandomChanges) {
  // A fixed seed makes each run repeat the same changes, so a failure can be reproduced.
  Random random(11);
  Ref<SceneObject> crate;
  const auto somewhere = [&] { return Vec3(40, 25, 0) + random.InsideUnitSphere() * 20.0f; };
  const auto pick = [&](const auto& list) { return list[static_cast<size_t>(random.Index(list.size()))]; };
  int largest = 0;
  for (int change = 0; change < 10'000 && !HasFailure(); ++change) {
    if (!crate) crate = Spawn(R"(return import("prefabs/props").crate "Crate" { at = { 40, 20, 0 } })");
    const auto threads = WebController::Instance()->Owner().GetAllInChildren<WebThread>();
    const auto anyEnd = [&] {
      // With no threads there is nothing to pick from, so only scenery and crate ends are drawn.
      // Otherwise 2 in 8 draws start there, 3 in 8 land on a thread and 3 in 8 on a knot.
      const int kind = random.Index(threads.empty() ? 2 : 8);
      if (kind < 2)
        return kind == 0 ? OnScenery(somewhere()) : End(crate, crate->GetTransform().Position() + kUp);
      return kind < 5 ? On(*pick(threads)) : On(*pick(pick(threads)->WebJoints()));
    };
    // Of 100 draws, 2 break the crate. Below 30 threads another 68 build and 30 delete; from 30 on
    // only 28 build and 70 delete, which keeps the web near that size.
    const int action = random.Index(100);
    if (action < 2) {
      crate->Get<Environment::MovableObject>()->Break();
    } else if (threads.empty() || action < (threads.size() < 30 ? 70 : 30)) {
      // The first end gets its own statement because C++ leaves the order of arguments open, and
      // the random draws must come in a fixed order.
      const End from = anyEnd();
      Build(from, anyEnd());
    } else {
      WebThread* thread = pick(threads);
      WebController::Instance()->DeletePiece(action % 3 == 0 ? thread->WebJoints()[0].Get() : nullptr,
                                             thread);
    }
    // A broken crate lets go of its knots as it goes, at the end of the frame.
    if (action < 2 || change % 4 == 0) RunFrames(action < 2 ? 2 : 1);
    // Three out of four changes are checked with no frame in between, so the graph has to be sound
    // as soon as the call returns.
    ExpectSound();
    largest = std::max(largest, static_cast<int>(threads.size()));
  }
  // Guards against a run that passes only because its webs stayed small.
  EXPECT_GE(largest, 30);
}

}  // namespace
}  // namespace Scripts::Web
