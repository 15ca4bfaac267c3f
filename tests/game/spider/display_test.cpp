/*
 * Builds small spider parts from Lua, lets frames pass and reads back their transforms and
 * materials.
 */
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using SpiderDisplay = WorldTest;

TEST_F(SpiderDisplay, APupilSinksToTheRimAndLagsBehindItsEye) {
  Spawn(
      R"(return object "Eye" { GooglyEye { Eye = ref "Pupil" }, object "Pupil" { at = { 0, 0.1, 0.4 } } })");
  RunFor(3);
  // The pupil starts 0.1 above the eye's centre and comes to rest 0.25 below it, so 0.25 is the
  // radius of the rim.
  EXPECT_THAT(The<Transform>("Pupil").LocalPosition(), IsNear(Vec3(0, -0.25f, 0.4f), 0.01f));
  The<Transform>("Eye").SetPosition({1, 0, 0});
  RunFrames(2);
  const Vec3 pupil = The<Transform>("Pupil").LocalPosition();
  EXPECT_LT(pupil.x, -0.1f);
  // Even while it lags, the pupil may not leave the 0.25 rim; the extra 0.0001 is room for
  // rounding.
  EXPECT_LE(glm::length(Vec2(pupil)), 0.2501f);
}

TEST_F(SpiderDisplay, AThumbnailWearsItsMaterialsAndHoldsItsPose) {
  Spawn(R"(return import("prefabs/spider").thumbnail "Model" {
    leg = Material { name = "Blue" }, feet = { R1 = { 1, 1.6, 1.4 } },
  })");
  RunFrames(2);
  EXPECT_EQ(The<MeshRenderer>("ShinL3").SharedMaterial()->name, "Blue");
  EXPECT_NE(The<MeshRenderer>("KneeL3").SharedMaterial()->name, "Blue");
  EXPECT_THAT(The<Transform>("ToeR1").Position(), IsNear(Vec3(1, 1.68f, 1.4f), 1e-3f));
}

}  // namespace
}  // namespace Engine
