/*
 * Checks springs, hinges, sliders and fixed joints against results worked out by hand from weight,
 * stiffness and limits. Each test builds bodies with the fixture, ties them together or to the
 * world, runs until they settle or break, and compares positions, speeds or reported forces.
 * Joints that may break are held by a reference that turns false once the joint is gone.
 */
#include "tests/engine/physics/physics_fixture.h"

namespace Engine {
namespace {

struct BreakRecorder : Component {
  void OnJointBreak(float force) override { forces.push_back(force); }
  std::vector<float> forces;
};

class Joints : public PhysicsFixture {
 protected:
  // Ties the body to a fixed point of the world, unless the caller sets a connected body
  // afterwards. The damper follows from the mass at this moment, so the mass must be set first; it
  // is half of critical damping, 10 for stiffness 100 and mass 1, which lets the weight settle
  // quickly.
  static SpringJoint& Hang(Rigidbody& body, Vec3 hook, float stiffness, float length) {
    auto& joint = body.Owner().Add<SpringJoint>();
    joint.connectedAnchor = hook;
    joint.spring = stiffness;
    joint.damper = std::sqrt(stiffness * body.Mass());
    joint.maxDistance = length;
    return joint;
  }
};

TEST_F(Joints, ASpringStretchesByWeightOverStiffness) {
  for (const float stiffness : {10.0f, 100.0f, 5000.0f}) {
    for (const float mass : {0.1f, 1.0f, 5.0f}) {
      Rigidbody& weight = Loose(Ball({0, -2, 0}), mass);
      Hang(weight, Vec3(0), stiffness, 2);
      // Kept awake, so that it settles all the way.
      for (int i = 0; i < 40; ++i) {
        weight.WakeUp();
        Run(0.4f);
      }
      // The weight starts at the spring's full length of 2, so what goes beyond that is stretch:
      // mass 5 on stiffness 10 hangs 5 lower, mass 1 on 100 hangs 0.1 lower.
      EXPECT_NEAR(-weight.Position().y - 2, mass * kGravity / stiffness, 2e-4) << stiffness << ", " << mass;
      // Destroyed at once, as the next weight starts in the same place and would collide with this
      // one.
      DestroyNow(&weight.Owner());
    }
  }
}

TEST_F(Joints, ASpringIsSlackWithinItsRangeAndPushesBelowIt) {
  Rigidbody& weight = Loose(Ball({0, 9, 0}));
  Hang(weight, Vec3(0), 100, 10).minDistance = 3;
  Run(0.6f);
  // From 9 the ball drops 1.8 in 0.6 s and is still between 3 and 10, so it must have fallen
  // freely to a speed of 6. Later it rests at 2.9, where a compression of 0.1 carries its weight
  // of 10.
  EXPECT_NEAR(weight.Velocity().y, -0.6f * kGravity, 1e-4);
  Run(4);
  EXPECT_NEAR(weight.Position().y, 3 - kGravity / 100, 0.01);
}

TEST_F(Joints, AFarStretchedSpringReelsInNoFasterThanItsTopSpeed) {
  for (const float top : {0.0f, 8.0f}) {
    Rigidbody& load = Loose(Ball({0, 0, -40}), 1.5f);
    load.SetUseGravity(false);
    auto& joint = Hang(load, Vec3(0), 22, 10);
    joint.damper = 5;
    joint.maxSpeed = top;
    float fastest = 0;
    // The load has 30 to travel, which takes 3.75 s at the top speed of 8, so 200 turns of 0.02 s
    // are just enough. A top speed of 0 means no limit.
    for (int i = 0; i < 200 && glm::length(load.Position()) > 10; ++i) {
      Run(0.02f);
      fastest = std::max(fastest, glm::length(load.Velocity()));
    }
    EXPECT_LT(glm::length(load.Position()), 10.5f) << top;
    if (top > 0) {
      EXPECT_NEAR(fastest, top, 0.05f);
    } else {
      EXPECT_GT(fastest, 40);
    }
    DestroyNow(&load.Owner());
  }
}

TEST_F(Joints, ASpringFollowsItsMovedHookAndLetsGoWhenThatIsDestroyed) {
  Rigidbody& hook = Loose(At(Vec3(0)));
  hook.SetKinematic(true);
  Rigidbody& weight = Loose(Ball({0, -2, 0}));
  Hang(weight, Vec3(0), 100, 2).connectedBody = hook;
  Run(3);
  // The weight must be asleep here, so that the next step also shows that moving the hook wakes
  // it. It then hangs at 3 - 2 - 0.1 = 0.9.
  ASSERT_TRUE(weight.IsSleeping());
  hook.GetTransform().SetPosition({0, 3, 0});
  Run(4);
  EXPECT_NEAR(weight.Position().y, 0.9, 0.01);
  Destroy(&hook.Owner());
  Run(2);
  EXPECT_LT(weight.Position().y, -15);
}

TEST_F(Joints, AHingeTurnsAboutItsAxisUpToItsLimit) {
  Rigidbody& flap = Loose(Box({1, 0, 0}, {2, 0.2f, 1}));
  auto& hinge = flap.Owner().Add<HingeJoint>();
  // Puts the hinge at the flap's left edge, at the world's origin. Gravity swings the flap down to
  // -30 degrees, which takes its centre to (cos 30, -sin 30), while the impulse along the axis
  // must not shift it.
  hinge.anchor = {-1, 0, 0};
  hinge.axis = kForward;
  hinge.limits = Vec2(-30, 80);
  flap.AddImpulse({0, 0, 5});
  Run(3);
  EXPECT_NEAR(DeltaAngle(0, flap.GetTransform().EulerAngles().z), -30, 0.5);
  EXPECT_LT(glm::distance(flap.Position(), Vec3(std::sqrt(0.75f), -0.5f, 0)), 0.01);
}

TEST_F(Joints, ASprungSliderSinksUnderALoadAndComesBack) {
  Rigidbody& plate = Loose(Box(Vec3(0), {4, 0.4f, 4}));
  plate.SetUseGravity(false);
  auto& slider = plate.Owner().Add<SliderJoint>();
  slider.axis = kUp;
  slider.limits = Vec2(-0.3f, 0);
  slider.spring = 100;
  slider.damper = 15;
  // The crate stands off centre, so the plate would tilt if the slider let it turn. Its weight of
  // 20 sinks the spring by 0.2; at mass 6 that would be 0.6, but the limit stops it at 0.3.
  Rigidbody& crate = Loose(Box({1, 0.7f, 1}), 2);
  Run(3);
  EXPECT_LT(glm::distance(plate.Position(), Vec3(0, -0.2f, 0)), 0.01);
  EXPECT_LT(Angle(plate.GetTransform().Up(), kUp), 0.5);
  crate.SetMass(6);
  Run(3);
  EXPECT_NEAR(plate.Position().y, -0.3, 0.01);
  Destroy(&crate.Owner());
  Run(3);
  EXPECT_NEAR(plate.Position().y, 0, 0.01);
}

TEST_F(Joints, AFixedJointHoldsUntilItsForceIsExceeded) {
  Rigidbody& post = Loose(Box(Vec3(0)));
  post.SetKinematic(true);
  Rigidbody& fruit = Loose(Box({0.8f, 0, 0}), 2);
  const Ref<FixedJoint> stalk = fruit.Owner().Add<FixedJoint>();
  stalk->connectedBody = post;
  stalk->breakForce = 50;
  const auto& recorder = fruit.Owner().Add<BreakRecorder>();
  Run(2);
  ASSERT_TRUE(stalk);
  EXPECT_LT(glm::distance(fruit.Position(), Vec3(0.8f, 0, 0)), 0.01);

  // The stalk already carries the fruit's weight of 20, below its limit of 50; the extra 40 makes
  // 60, which is the force reported.
  fruit.AddForce({0, -40, 0});
  Run(2);
  EXPECT_FALSE(stalk);
  ASSERT_EQ(recorder.forces.size(), 1u);
  EXPECT_NEAR(recorder.forces[0], 60, 2);
  EXPECT_LT(fruit.Position().y, -5);
}

// A knot holds the joint that ties a prop to it, and the prop is what must hear that it came loose.
TEST_F(Joints, ABreakReachesTheObjectsOfBothBodiesOnce) {
  Rigidbody& knot = Loose(Ball({0, 0, 0}), 0.1f);
  knot.SetKinematic(true);
  Rigidbody& prop = Loose(Box({0, -1, 0}), 2);
  const Ref<FixedJoint> tie = knot.Owner().Add<FixedJoint>();
  // The joint sits on the knot's object, so the prop hears of the break only as the connected
  // body. The force is its weight of 20 plus 60.
  tie->connectedBody = prop;
  tie->breakForce = 50;
  const auto& atKnot = knot.Owner().Add<BreakRecorder>();
  const auto& atProp = prop.Owner().Add<BreakRecorder>();
  Run(1);
  ASSERT_TRUE(tie);
  prop.AddForce({0, -60, 0});
  Run(1);
  EXPECT_FALSE(tie);
  EXPECT_EQ(atKnot.forces.size(), 1u);
  ASSERT_EQ(atProp.forces.size(), 1u);
  EXPECT_NEAR(atProp.forces[0], 80, 3);
}

TEST_F(Joints, ABreakTiedToTheWorldReachesItsOwnObject) {
  Rigidbody& lamp = Loose(Ball({0, -1, 0}), 2);
  const Ref<FixedJoint> chain = lamp.Owner().Add<FixedJoint>();
  // With no connected body the joint holds to the world, and the lamp's weight of 20 alone exceeds
  // the 10 it bears.
  chain->breakForce = 10;
  const auto& recorder = lamp.Owner().Add<BreakRecorder>();
  Run(1);
  EXPECT_FALSE(chain);
  EXPECT_EQ(recorder.forces.size(), 1u);
}

}  // namespace
}  // namespace Engine
