/*
 * Checks which calls a component gets when bodies pass through triggers or strike solid colliders,
 * and what each side is told of a collision. A test adds a recorder to the objects on either side,
 * runs the physics and compares the calls in order. Recorders must be added before the run, or the
 * first calls go unrecorded.
 */
#include <gmock/gmock.h>

#include "tests/engine/physics/physics_fixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct Recorder : Component {
  void OnTriggerEnter(Collider&) override {
    calls.push_back("enter");
    if (hideOnEnter) Owner().SetActive(false);
  }
  void OnTriggerExit(Collider&) override { calls.push_back("exit"); }
  void OnCollisionEnter(const Collision& collision) override {
    calls.push_back("hit");
    last = collision;
  }
  void OnCollisionStay(const Collision&) override { ++stays; }
  void OnCollisionExit(const Collision&) override { calls.push_back("part"); }

  std::vector<std::string> calls;
  Collision last;
  int stays = 0;
  bool hideOnEnter = false;
};

class Contacts : public PhysicsFixture {
 protected:
  static SceneObject& Trigger(SceneObject& object) {
    object.Get<Collider>()->isTrigger = true;
    return object;
  }
};

TEST_F(Contacts, ATriggerAndWhatFallsThroughItBothHearOfIt) {
  auto& pond = Trigger(Box(Vec3(0), {20, 4, 20})).Add<Recorder>();
  Floor();  // Scenery sets off no scenery.
  // The fallers go on layer 1 so that the floor at height 0 doesn't catch them inside the pond,
  // where no exit would ever come.
  Physics::SetLayersMeet(0, 1, false);
  pond.Owner().SetLayer(2);
  for (SceneObject* faller : {&Ball({-3, 4, 0}), &Box({0, 4, 0}), &Trigger(Ball({3, 4, 0}))}) {
    faller->SetLayer(1);
    Loose(*faller);
    const auto& own = faller->Add<Recorder>();
    // The pond's recorder serves all three fallers, so its list starts afresh for each.
    pond.calls.clear();
    Run(2);
    EXPECT_THAT(own.calls, ElementsAre("enter", "exit"));
    EXPECT_THAT(pond.calls, ElementsAre("enter", "exit"));
  }
}

TEST_F(Contacts, ADeactivatedTriggerGetsNoFurtherCallsInTheSameStep) {
  auto& checkpoint = Trigger(Box(Vec3(0), Vec3(8))).Add<Recorder>();
  checkpoint.hideOnEnter = true;
  // Both balls start inside the box, so both enters fall due in one step; hiding on the first must
  // suppress the second, and the exits too.
  Loose(Ball({-2, 0, 0}));
  Loose(Ball({2, 0, 0}));
  Run(0.1f);
  EXPECT_THAT(checkpoint.calls, ElementsAre("enter"));
}

TEST_F(Contacts, ACollisionReportsItsTrueSpeedToTheBodyOfTheCollider) {
  const auto& floor = Floor().Add<Recorder>();
  Rigidbody& body = Loose(At({0, 5, 0}));
  body.SetUseGravity(false);
  Ball({0, 5, 0}).GetTransform().SetParent(&body.GetTransform());
  const auto& own = body.Owner().Add<Recorder>();
  body.SetVelocity({0, -40, 0});
  Run(0.3f);
  // Seen from the body, the floor's velocity minus its own is 0 - (-40) = 40, the speed before the
  // impact. The normal points toward whoever is told, hence 1 here and -1 for the floor.
  EXPECT_NEAR(own.last.relativeVelocity.y, 40, 1e-3);
  EXPECT_NEAR(own.last.normal.y, 1, 1e-3);
  EXPECT_NEAR(floor.last.normal.y, -1, 1e-3);
  EXPECT_GT(own.stays, 0);

  body.Owner().GetTransform().Children()[0]->Owner().SetLayer(3);  // No new contact for a new layer.
  Run(0.1f);
  body.SetVelocity({0, 5, 0});
  Run(0.3f);
  EXPECT_THAT(own.calls, ElementsAre("hit", "part"));
}

}  // namespace
}  // namespace Engine
