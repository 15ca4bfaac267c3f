/*
 * Builds small scenes of boxes, balls and meshes, lets simulated time pass, and compares where the
 * bodies end up with values worked out by hand. The fixture's helpers place a collider, Loose
 * gives it a rigidbody, and Run advances the world. Later checks in a test start from the state
 * that the earlier ones left, so the order of the calls matters.
 */
#include <limits>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/geometry/mesh.h"
#include "engine/geometry/solids.h"
#include "tests/engine/physics/physics_fixture.h"

namespace Engine {
namespace {

using Bodies = PhysicsFixture;

TEST_F(Bodies, ForcesImpulsesAndDragFollowTheirUnits) {
  Rigidbody& body = Loose(Ball(Vec3(0), 1), 2);
  body.SetUseGravity(false);
  body.SetAngularDrag(0);
  // The force acts for one step of 0.02 s: 100 / 2 * 0.02 = 1. Were it to last the whole 0.1 s,
  // the speed would be 5.
  body.AddForce({100, 0, 0});
  Run(0.1f);
  EXPECT_NEAR(body.Velocity().x, 1, 1e-5);

  // The impulse adds 4 / 2 to the speed. Its arm of 1 along z gives 4 of turning about y, over a
  // solid ball's inertia of 0.4 * 2 * 1².
  body.AddImpulseAtPosition({4, 0, 0}, body.Position() + kForward);
  EXPECT_NEAR(body.Velocity().x, 3, 1e-5);
  EXPECT_NEAR(body.AngularVelocity().y, 4 / (0.4 * 2), 1e-4);

  body.SetDrag(2);
  Run(1);
  EXPECT_NEAR(body.Velocity().x, 3 * std::exp(-2), 1e-4);
}

TEST_F(Bodies, NothingFallingAtSixtyPassesAThinFloor) {
  Box(Vec3(0), {20, 0.05f, 20});
  At({30, 0, 0}).Add<MeshCollider>().mesh = std::make_shared<Mesh>(MakePlane({20, 20}, 4));
  std::vector<Rigidbody*> bodies;
  for (const float floorX : {0.0f, 30.0f}) {
    for (float i = 0; i < 8; ++i) {
      // The heights differ by 0.15, so the bodies meet the floor at different points within a
      // step.
      const Vec3 start(floorX + 2 * i - 7, 5 + 0.15f * i, 0);
      SceneObject& box = Box(start + 4.0f * kForward, Vec3(0.4f));
      box.GetTransform().SetEulerAngles({13 * i, 0, 29 * i});
      bodies.push_back(&Loose(box));
      bodies.push_back(&Loose(Ball(start, 0.2f)));
    }
  }
  // At 60 a body covers 1.2 units a step, far more than its own size or the floor's thickness, so
  // checking overlaps only at the ends of steps would miss the floor.
  for (Rigidbody* body : bodies) body->SetVelocity({0, -60, 0});
  Run(0.4f);
  for (Rigidbody* body : bodies) EXPECT_GT(body->Position().y, 0.05f) << "at x " << body->Position().x;
}

TEST_F(Bodies, AStackSleepsAndFallsWhenItsSupportGoes) {
  Floor();
  SceneObject& table = Box({0, 2, 0}, {4, 1, 4});
  SceneObject& rock = At({0, 4.2f, 0});
  rock.Add<MeshCollider>().mesh = std::make_shared<Mesh>(MakeBox(Vec3(1), 0));
  Rigidbody& top = Loose(rock);
  Rigidbody& bottom = Loose(Box({0, 3.1f, 0}));
  Run(3);
  EXPECT_TRUE(top.IsSleeping() && bottom.IsSleeping());
  EXPECT_NEAR(top.Position().y, 4, 0.05);

  // Both bodies are asleep here and must wake by themselves. The stack then rests on the floor,
  // with centres at 0.5 and 1.5.
  Destroy(&table);
  Run(3);
  EXPECT_NEAR(top.Position().y, 1.5, 0.05);
}

TEST_F(Bodies, AKinematicPlatformWakesAndCarriesItsLoad) {
  SceneObject& platform = Floor();
  Rigidbody& driven = Loose(platform);
  driven.SetKinematic(true);
  Rigidbody& crate = Loose(Box({0, 0.5f, 0}));
  Run(2);
  ASSERT_TRUE(crate.IsSleeping() && driven.IsSleeping());
  for (int i = 0; i < 100; ++i) {
    // A hundred steps of 0.02 s carry the platform 2 along x and 1 up, hence the crate's 2 and 0.5
    // + 1.
    platform.GetTransform().SetPosition(driven.Position() + Vec3(1, 0.5f, 0) * Time::kStep);
    Run(Time::kStep);
  }
  EXPECT_NEAR(crate.Position().x, 2, 0.15);
  EXPECT_NEAR(crate.Position().y, 1.5, 0.05);
  EXPECT_EQ(driven.Velocity(), Vec3(0));
}

TEST_F(Bodies, CodeCarriesDynamicChildrenButTheSolverDoesNot) {
  Rigidbody& parent = Loose(Ball(Vec3(0)));
  Rigidbody& child = Loose(At({5, 0, 0}, &parent.GetTransform()));
  child.SetUseGravity(false);
  Rigidbody& marker = Loose(At({9, 0, 0}, &parent.GetTransform()));
  marker.SetKinematic(true);
  Run(2);
  EXPECT_LT(parent.Position().y, -15);
  EXPECT_NEAR(marker.Position().y, parent.Position().y, 1e-4);
  EXPECT_NEAR(child.Position().y, 0, 1e-4);

  // A move made through the transform does reach the dynamic child, unlike the fall above.
  parent.GetTransform().SetPosition(parent.GetTransform().Position() + 3.0f * kForward);
  Run(0.1f);
  EXPECT_NEAR(child.Position().z, 3, 1e-4);
}

TEST_F(Bodies, EachColliderOfABodyObeysItsOwnLayer) {
  Physics::SetLayersMeet(1, 0, false);
  Floor();
  Rigidbody& body = Loose(Box({0, 3, 0}));
  SceneObject& stilt = Box({0, 2, 0});
  stilt.GetTransform().SetParent(&body.GetTransform());
  Run(2);
  // The stilt hangs one unit below the body and stands on the floor, so the body rests at 0.5 + 1.
  EXPECT_NEAR(body.Position().y, 1.5, 0.05);
  stilt.SetLayer(1);
  Run(2);
  EXPECT_NEAR(body.Position().y, 0.5, 0.05);
}

TEST_F(Bodies, ValuesThatAreNotFiniteNeverReachTheSolver) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  Floor();
  Rigidbody& body = Loose(Box({0, 1, 0}));
  EXPECT_THROW(body.SetVelocity(Vec3(kNan)), Error);
  EXPECT_THROW(body.AddForce(Vec3(INFINITY)), Error);
  EXPECT_THROW(body.AddImpulseAtPosition(kUp, Vec3(kNan)), Error);
  EXPECT_THROW(body.SetMass(0), Error);
  EXPECT_THROW(body.SetDrag(kNan), Error);
  EXPECT_FALSE(Physics::SphereCast({Vec3(kNan), kUp}, 1, 1));

  const LogCapture log;
  body.Owner().Add<SpringJoint>().maxDistance = kNan;
  body.Owner().Add<SphereCollider>().radius = kNan;
  Run(2);
  EXPECT_FALSE(log.errors.empty());
  EXPECT_NEAR(body.Position().y, 0.5, 0.05);
}

}  // namespace
}  // namespace Engine
