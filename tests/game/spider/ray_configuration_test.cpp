/*
 * Aims fans of rays from a given pose and compares their origins and directions with fixed values.
 */
#include "game/spider/ray_configuration.h"

#include "tests/support/world_test.h"

namespace Scripts::Spider {
namespace {

TEST(RayFan, RunsFromRightToLeftAroundTheSpidersOwnUp) {
  RayConfigurationFan fan;
  fan.numberOfRays = 3;
  fan.radius = 2;
  fan.verticalOffset = 1;
  fan.fanAngle = 180;
  fan.verticalAngle = -30;
  // The half turn about forward puts the spider upside down. Its right is then world -x, so the
  // first origin is at 10 - 2 = 8; its offset of 1 gives y = -1; and the tilt of -30 degrees
  // points upwards, with y = sin 30 = 0.5.
  fan.Aim({{10, 0, 0}, AngleAxis(180, kForward)}, true);
  EXPECT_THAT(fan.rays[0].origin, IsNear(Vec3(8, -1, 0), 1e-5f));
  EXPECT_THAT(fan.rays[1].direction, IsNear(Vec3(0, 0.5f, std::sqrt(0.75f)), 1e-5f));
  EXPECT_THAT(fan.rays[2].origin, IsNear(Vec3(12, -1, 0), 1e-5f));
}

TEST(RayFan, ASingleRayIgnoresTheSpreadAndMayFollowTheWalk) {
  RayConfigurationFan fan;
  fan.numberOfRays = 1;
  fan.fanAngle = 120;
  fan.directionAngle = 90;
  fan.Aim({}, false);
  EXPECT_THAT(fan.rays.at(0).direction, IsNear(-kRight, 1e-5f));
  fan.followDirection = true;
  fan.Aim({}, false);
  EXPECT_THAT(fan.rays.at(0).direction, IsNear(kRight, 1e-5f));
}

}  // namespace
}  // namespace Scripts::Spider
