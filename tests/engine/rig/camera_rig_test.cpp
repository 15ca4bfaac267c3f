#include "engine/render/camera.h"
#include "engine/rig/camera_brain.h"
#include "engine/rig/camera_stages.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using CameraRig = WorldTest;

TEST_F(CameraRig, TheBrainBlendsToTheHighestPriorityAndCanCutWhilePaused) {
  Spawn(
      R"(return { object "Eye" { Camera {}, CameraBrain { defaultBlendTime = 1, updateMethod = "PhysicsStep" } },
    object "Near" { VirtualCamera { fieldOfView = 40 } },
    object "Far" { at = { 10, 0, 0 }, VirtualCamera { priority = 1, fieldOfView = 80 } } })");
  RunFrames(2);
  The<VirtualCamera>("Far").priority = 99;
  RunFor(0.48f);
  EXPECT_NEAR(The<Transform>("Eye").Position().x, 5, 0.35);
  EXPECT_NEAR(The<Camera>("Eye").fieldOfView, 60, 1.5);
  RunFor(0.6f);
  EXPECT_EQ(The<Transform>("Eye").Position().x, 10);

  Time::SetScale(0);
  The<CameraBrain>("Eye").defaultBlendStyle = CameraBrain::BlendStyle::Cut;
  world.Find("Far")->SetActive(false);
  RunFrames(1);
  EXPECT_EQ(The<Transform>("Eye").Position().x, 0);
}

TEST_F(CameraRig, TheFollowCameraStaysOnTheCharactersSideOfWalls) {
  Spawn(R"(return { object "Eye" { CameraBrain {} }, object "Body" { object "Pivot" { at = { 0, 3, 0 } } },
    object "Wall" { at = { 0, 0, -5 }, BoxCollider { size = { 50, 50, 2 } } },
    object "Low roof" { at = { 0, 2, 0 }, BoxCollider { size = { 50, 0.4, 50 } } },
    object "Follow" { VirtualCamera { follow = ref "Pivot" },
                      ThirdPersonFollow { obstacles = "Everything", openPoint = ref "Body", cameraRadius = 0.5 } } })");
  RunFrames(2);
  EXPECT_THAT(The<Transform>("Eye").Position(), IsNear(Vec3(0, 1.25f, -3.5f), 0.06f));
  world.Find("Wall")->SetActive(false);
  RunFrames(2);
  EXPECT_GT(The<Transform>("Eye").Position().z, -6);
  RunFor(1);
  EXPECT_NEAR(The<Transform>("Eye").Position().z, -10, 0.02);
}

TEST_F(CameraRig, AConfinerHoldsTheCameraAndSaysSo) {
  Spawn(R"(return { object "Eye" { CameraBrain {} }, object "Target" { at = { 80, 0, 0 } },
    object "Map" { VirtualCamera { follow = ref "Target" }, FixedFollow { offset = { 0, 20, 0 } }, Confiner { size = 100 } } })");
  RunFrames(1);
  EXPECT_EQ(The<Transform>("Eye").Position(), Vec3(50, 20, 0));
  EXPECT_TRUE(The<Confiner>("Map").CameraWasDisplaced());
  The<Transform>("Target").SetPosition({50, 0, 0});
  RunFrames(1);
  EXPECT_FALSE(The<Confiner>("Map").CameraWasDisplaced());
}

}  // namespace
}  // namespace Engine
