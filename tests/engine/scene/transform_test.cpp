/*
 * Checks the rotation conventions, then how transforms behave under parents and between physics
 * steps. The scene tests compare world positions and rotations, which have to survive a change of
 * parent. The last one moves an object in steps and reads it from frames.
 */
#include "tests/engine/scene/probe.h"

namespace Engine {
namespace {

using Transforms = WorldTest;

TEST(Space, IsLeftHandedAndEulerAnglesComeBack) {
  EXPECT_THAT(AngleAxis(90, kRight) * kForward, IsNear(-kUp, 1e-5f));
  EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight, 1e-5f));
  // The second direction needn't be at right angles to the first: without its part along kRight,
  // {1, 0, 1} leaves kForward.
  EXPECT_THAT(LookRotation(kRight, {1, 0, 1}) * kUp, IsNear(kForward, 1e-5f));
  EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp, 1e-5f));
  // At 90 and 270 about x, the y and z angles turn about the same axis, so those cases use z = 0,
  // the form that comes back.
  for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(300, 5, 170), Vec3(90, 40, 0), Vec3(270, 100, 0)}) {
    EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles, 0.05f));
  }
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseAndNeverSkews) {
  Spawn(R"(return { object "Slab" { at = { 5, 1, 0 }, rotation = { 20, 30, 40 }, scale = { 10, 0.5, 3 } },
                    object "Rider" { at = { 1, 2, 3 }, rotation = { 0, 45, 10 }, scale = 2 } })");
  auto& slab = The<Transform>("Slab");
  auto& rider = The<Transform>("Rider");
  const Pose before = rider.WorldPose();
  rider.SetParent(&slab);
  EXPECT_THAT(rider.Position(), IsNear(before.position, 1e-4f));
  EXPECT_LT(Angle(rider.Rotation(), before.rotation), 0.01f);

  rider.Rotate(kUp, 33);
  slab.Rotate(kRight, 70);
  const Mat4 matrix = rider.WorldPose().Matrix();
  // The slab's uneven scale would stretch and shear a turned child if it were passed on. The
  // rider's axes keep its own length of 2 and stay at right angles.
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(glm::length(matrix[axis]), 2, 1e-4);
  EXPECT_NEAR(glm::dot(matrix[0], matrix[1]), 0, 1e-4);
  // This would make the slab its own ancestor.
  EXPECT_THROW(slab.SetParent(&rider), std::exception);
  EXPECT_THROW(slab.SetPosition(Vec3(NAN)), std::exception);
}

TEST_F(Transforms, WhatMovesInStepsIsSmoothInFramesAndExactInSteps) {
  Spawn(R"(return { object "Mover" { Probe {} }, object "Carrier" { at = { 50, 0, 0 }, rotation = 90 } })");
  Transform& mover = The<Transform>("Mover");
  int steps = 0;
  The<Probe>("Mover").inStep = [&] {
    EXPECT_NEAR(mover.Position().x, steps++, 1e-3);
    mover.SetPosition(mover.Position() + kRight);
    // The Carrier is moved and turned, so each change of parent changes the local position, while
    // the world position checked in the next step must not jump.
    mover.SetParent(steps % 3 == 0 ? &The<Transform>("Carrier") : nullptr);
  };
  // Runs about 0.07 s, or three steps, before smoothness is measured.
  for (int frame = 0; frame < 10; ++frame) world.RunFrame(1 / 144.0f);
  for (int frame = 0; frame < 100; ++frame) {
    const float before = mover.Position().x;
    world.RunFrame(1 / 144.0f);
    // Fifty steps a second of one unit each make about 0.347 units a frame. Without smoothing, a
    // frame would show 0 or 1.
    EXPECT_NEAR(mover.Position().x - before, 50 / 144.0f, 1e-3);
  }

  mover.SetPosition({-20, 0, 0});  // A frame's word holds for the next step.
  steps = -20;
  RunFrames(2);
}

}  // namespace
}  // namespace Engine
