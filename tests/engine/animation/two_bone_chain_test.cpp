/*
 * Checks a two-bone limb at a near target, one that needs stretching, and one beyond its limit.
 * The body's scale of 2 makes the bones 3 and 4 units long.
 */
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using TwoBoneChainTest = WorldTest;

TEST_F(TwoBoneChainTest, ReachesItsTargetKneeUpAndStretchesOnlySoFar) {
  Spawn(R"(return object "Body" { rotation = { 0, 90, 0 }, scale = 2,
    object "Target" {},
    object "Hip" {
      TwoBoneChain { middle = ref "Knee", tip = ref "Foot", target = ref "Target", stretch = 1.5 },
      object "Knee" { at = { 0, 0, 1.5 }, object "Foot" { at = { 0, 0, 2 } } },
    },
  })");
  const auto reachFor = [&](Vec3 point) {
    The<Transform>("Target").SetPosition(point);
    RunFrames(1);
    return The<Transform>("Foot").Position();
  };
  EXPECT_THAT(reachFor({0, 0, 5}), IsNear(Vec3(0, 0, 5), 1e-4f));
  // Bones of 3 and 4 with a reach of 5 form a right triangle, whose knee lies 1.8 along and 2.4
  // up.
  EXPECT_THAT(The<Transform>("Knee").Position(), IsNear(Vec3(0, 2.4f, 1.8f), 1e-4f));
  EXPECT_THAT(reachFor({-9, -1, 0}), IsNear(Vec3(-9, -1, 0), 0.01f));
  // Stretching ends at 1.5 times the full length of 7.
  EXPECT_THAT(reachFor({30, 0, 0}), IsNear(Vec3(10.5f, 0, 0), 0.01f));
}

}  // namespace
}  // namespace Engine
