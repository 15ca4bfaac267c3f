/*
 * Spawns an eye with a brain, virtual cameras and box obstacles, lets time pass, and checks where
 * the eye's transform ends up. The virtual camera and the stages beside it work out a place, and
 * the brain brings the eye there, so a test needs at least one frame between a change and its
 * check. The expected places come from the faces of the boxes plus the room the camera keeps from
 * them. Moving back out takes the follow camera time, which is why some checks wait a second and
 * others look after a frame or two.
 */
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/rig/camera_brain.h"
#include "engine/rig/camera_stages.h"
#include "engine/rig/third_person_follow.h"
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
  // Near leads until now, so the priority it has by default is above Far's 1. Passing it starts
  // the blend of one second: about halfway, x is near 5 and the field of view near (40 + 80) / 2.
  The<VirtualCamera>("Far").priority = 99;
  RunFor(0.48f);
  EXPECT_NEAR(The<Transform>("Eye").Position().x, 5, 0.35);
  EXPECT_NEAR(The<Camera>("Eye").fieldOfView, 60, 1.5);
  RunFor(0.6f);
  EXPECT_EQ(The<Transform>("Eye").Position().x, 10);

  // The brain is set to update on physics steps, and none come while time stands still. It must
  // still cut to Near within a single frame.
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
  // The wall's near face is at z -4, less the radius of 0.5. The pivot is above the roof but the
  // body below it, so the camera belongs under the roof's lower face at 1.8, a little below 1.3.
  EXPECT_THAT(The<Transform>("Eye").Position(), IsNear(Vec3(0, 1.25f, -3.5f), 0.06f));
  world.Find("Wall")->SetActive(false);
  RunFrames(2);
  // Two frames after the wall is gone the camera is still on its way out to its full distance of
  // 10.
  EXPECT_GT(The<Transform>("Eye").Position().z, -6);
  RunFor(1);
  EXPECT_NEAR(The<Transform>("Eye").Position().z, -10, 0.02);
}

TEST_F(CameraRig, LookingUpTheFollowCameraGoesRoundTheBodyNotThroughIt) {
  Spawn(R"(return { object "Eye" { CameraBrain {} }, object "Body" { at = { 0, 0.7, 0 } },
    object "Pivot" { at = { 0, 2.7, 0 } },
    object "Ground" { at = { 0, -0.5, 0 }, BoxCollider { size = { 50, 1, 50 } } },
    object "Follow" { VirtualCamera { follow = ref "Pivot" },
                      ThirdPersonFollow { obstacles = "Everything", openPoint = ref "Body", bodyRadius = 1.7 } } })");
  const Vec3 body(0, 0.7, 0);
  RunFrames(2);
  Vec3 last = The<Transform>("Eye").Position();
  // From looking down to steeply up, and back: the ground pushes the camera in, toward the body.
  for (int frame = 0; frame < 180; ++frame) {
    // The pitch runs from 20 down to -70 and back up to 19 by one degree a frame, without a jump
    // at the turn, so a leap of the camera is its own doing.
    const float pitch = frame < 90 ? 20.0f - frame : frame - 160.0f;
    The<Transform>("Pivot").SetRotation(FromEuler({pitch, frame * 0.5f, 0}));
    RunFrames(1);
    const Vec3 eye = The<Transform>("Eye").Position();
    const Vec3 way = eye - last;
    // Finds the point nearest the body on the way the eye took since the last frame. Checking the
    // end points alone would miss a camera that hops from one side of the body to the other. An
    // eye that stood still has no way to divide by.
    const float t = IsZero(way) ? 0 : Clamp01(glm::dot(body - last, way) / glm::dot(way, way));
    ASSERT_GT(glm::distance(last + way * t, body), 1.6f) << "frame " << frame;
    ASSERT_GT(eye.y, 0.39f) << "frame " << frame;
    last = eye;
  }
}

TEST_F(CameraRig, UnderALowCeilingTheFollowCameraBacksOutOfTheBody) {
  Spawn(R"(return { object "Eye" { CameraBrain {} }, object "Body" { at = { 0, 0.7, 0 } },
    object "Pivot" { at = { 0, 2.7, 0 }, rotation = { 14, 0, 0 } },
    object "Ground" { at = { 0, -0.5, 0 }, BoxCollider { size = { 50, 1, 50 } } },
    object "Lid" { at = { 0, 1.45, 0 }, BoxCollider { size = { 50, 0.5, 50 } } },
    object "Follow" { VirtualCamera { follow = ref "Pivot" },
                      ThirdPersonFollow { obstacles = "Everything", openPoint = ref "Body", bodyRadius = 2, cameraRadius = 0.35 } } })");
  RunFor(1);
  const Vec3 eye = The<Transform>("Eye").Position();
  EXPECT_GT(glm::distance(eye, Vec3(0, 0.7f, 0)), 1.9f);
  EXPECT_LT(eye.z, -1.9f);  // Behind, where it was looking from.
  EXPECT_GT(eye.y, 0.34f);
  // The lid's lower face is at 1.45 - 0.25 = 1.2, and the camera keeps its radius of 0.35 from
  // both lid and ground, with 0.01 to spare.
  EXPECT_LT(eye.y, 1.2f - 0.34f);
  // With the way back walled off too, it goes out to a side.
  Spawn(R"(return object "Wall" { at = { 0, 0.6, -1.5 }, BoxCollider { size = { 3, 1.2, 0.4 } } })");
  // The wall is as high as the gap under the lid, so there is no way over it, but it reaches only
  // 1.5 to either side.
  RunFor(1);
  EXPECT_GT(glm::distance(The<Transform>("Eye").Position(), Vec3(0, 0.7f, 0)), 1.9f);
}

TEST_F(CameraRig, WhereACrestHidesTheBodyTheFollowCameraComesInUntilItSeesIt) {
  Spawn(R"(return { object "Eye" { CameraBrain {} }, object "Body" { at = { 0, 0.7, 0 } },
    object "Pivot" { at = { 0, 2.7, 0 }, rotation = { 14, 0, 0 } },
    object "Ground" { at = { 0, -0.5, 0 }, BoxCollider { size = { 50, 1, 50 } } },
    object "Crest" { active = false, at = { 0, 1.5, -4 }, BoxCollider { size = { 50, 3, 0.5 } } },
    object "Follow" { VirtualCamera { follow = ref "Pivot" },
                      ThirdPersonFollow { obstacles = "Everything", openPoint = ref "Body", occluders = "Everything", sightRadius = 0.4 } } })");
  // The line from the eye to a point, below the body's centre by `below`.
  const auto seen = [&](float below) {
    const Vec3 eye = The<Transform>("Eye").Position(), point(0, 0.7f - below, 0);
    return !Physics::Raycast({eye, Normalized(point - eye)}, glm::distance(eye, point));
  };
  const auto eyeZ = [&] { return The<Transform>("Eye").Position().z; };
  // The pivot's pitch of 14 degrees tilts the full distance of 10, which leaves about 9.7 along z.
  const float behind = -10 * std::cos(glm::radians(14.0f));
  RunFor(1);
  EXPECT_NEAR(eyeZ(), behind, 0.02f);
  // The crest stays under the camera's line back from the pivot, and comes between the eye and the body.
  world.Find("Crest", Search::All)->SetActive(true);
  RunFrames(1);
  // From its full distance the eye is at y 5.1, and its line to the body passes z -4 at about 2.5,
  // under the crest's top at 3. The camera's line back from the pivot passes there at about 3.7,
  // so no obstacle pushes it in.
  EXPECT_FALSE(seen(0));
  EXPECT_LT(eyeZ(), behind + 2.5f);  // It comes in smoothly, without a jump.
  RunFor(0.3f);
  // The second ray ends 0.4 below the centre, at the sight radius, so a body that just peeps over
  // the crest isn't enough.
  EXPECT_TRUE(seen(0) && seen(0.4f));
  EXPECT_LT(eyeZ(), -5);  // No nearer than it takes.
  // Without occluders the camera goes back out, though the body is hidden again. This shows that
  // the crest acted as an occluder and not as an obstacle.
  The<ThirdPersonFollow>("Follow").occluders = {};
  RunFor(1);
  EXPECT_NEAR(eyeZ(), behind, 0.05f);
  EXPECT_FALSE(seen(0));
}

using CameraOverWater = ProjectTest;

TEST_F(CameraOverWater, TheFollowCameraStaysAboveWaterThatWhatItFollowsGoesUnder) {
  Spawn(R"(return { object "Eye" { CameraBrain {} }, object "Body" { at = { 0, -3, 0 } },
    object "Pivot" { at = { 0, -1, 0 }, rotation = { -40, 0, 0 } },
    object "Sea" { layer = "WaterSurface", BoxCollider { size = { 50, 1, 50 }, center = { 0, -0.5, 0 } } },
    object "Follow" { VirtualCamera { follow = ref "Pivot" },
                      ThirdPersonFollow { obstacles = "Ground", surfaces = "WaterSurface", openPoint = ref "Body" } } })");
  // From the pivot at y -1, a distance of 10 would put the camera at about -7.4, -1 and 4 for
  // these pitches. The first two are below the sea's top at 0.
  for (const float pitch : {-40.0f, 0.0f, 30.0f}) {
    The<Transform>("Pivot").SetRotation(FromEuler({pitch, 0, 0}));
    RunFor(1);
    EXPECT_GT(The<Transform>("Eye").Position().y, 0.39f) << "pitch " << pitch;
  }
  // Above the water, looking up, the camera stops at the water as at the ground.
  The<Transform>("Pivot").SetPosition({0, 3, 0});
  The<Transform>("Pivot").SetRotation(FromEuler({-40, 0, 0}));
  RunFor(1);
  EXPECT_NEAR(The<Transform>("Eye").Position().y, 0.4f, 0.05f);
  // Going back from the pivot at 3, the camera drops 2.6 to reach 0.4, and at 40 degrees that
  // takes 2.6 / tan 40°, or about 3.1.
  EXPECT_NEAR(The<Transform>("Eye").Position().z, -2.6 / std::tan(glm::radians(40.0f)), 0.1f);
}

TEST_F(CameraRig, AConfinerHoldsTheCameraAndSaysSo) {
  Spawn(R"(return { object "Eye" { CameraBrain {} }, object "Target" { at = { 80, 0, 0 } },
    object "Map" { VirtualCamera { follow = ref "Target" }, FixedFollow { offset = { 0, 20, 0 } }, Confiner { size = 100 } } })");
  RunFrames(1);
  // A size of 100 reaches 50 each way, so the target's 80 is cut to 50 while the height of 20 is
  // left alone.
  EXPECT_EQ(The<Transform>("Eye").Position(), Vec3(50, 20, 0));
  EXPECT_TRUE(The<Confiner>("Map").CameraWasDisplaced());
  // Right on the edge nothing has to be moved, so the flag must go back to false.
  The<Transform>("Target").SetPosition({50, 0, 0});
  RunFrames(1);
  EXPECT_FALSE(The<Confiner>("Map").CameraWasDisplaced());
}

}  // namespace
}  // namespace Engine
