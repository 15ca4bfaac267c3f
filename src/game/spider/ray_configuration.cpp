/*
 * Lays out the rays with which a spider feels for the surface around it. Aim works out each start
 * and direction in the spider's own space and then turns them by its pose. The list is rebuilt on
 * every call, so the rays go stale as soon as the spider moves.
 */
#include "game/spider/ray_configuration.h"

#include "engine/scene/type.h"

namespace Scripts::Spider {

void RayConfigurationFan::Describe(Type<RayConfigurationFan>& type) {
  type.Field("followDirection", &RayConfigurationFan::followDirection)
      .Field("numberOfRays", &RayConfigurationFan::numberOfRays)
      .Field("radius", &RayConfigurationFan::radius)
      .Field("verticalOffset", &RayConfigurationFan::verticalOffset)
      .Field("directionAngle", &RayConfigurationFan::directionAngle)
      .Field("fanAngle", &RayConfigurationFan::fanAngle)
      .Field("verticalAngle", &RayConfigurationFan::verticalAngle)
      .Field("rayLength", &RayConfigurationFan::rayLength)
      .Field("sphereRadius", &RayConfigurationFan::sphereRadius)
      .Field("color", &RayConfigurationFan::color);
}

void RayConfigurationFan::Aim(const Pose& spider, bool isMovingForward) {
  // The 90 turns "ahead" into +z, since the angle is measured from +x: with directionAngle 0, cos
  // is 0 and sin is 1.
  const float middle = directionAngle + 90 + (followDirection && !isMovingForward ? 180 : 0);
  const float tilt = verticalAngle * kDegToRad;
  rays.clear();
  for (int i = 0; i < numberOfRays; ++i) {
    // Runs from -0.5 to 0.5. Three rays over a fanAngle of 60 lie at 60, 90 and 120 degrees. A
    // lone ray takes the middle, which also avoids dividing by zero.
    const float across =
        numberOfRays == 1 ? 0 : static_cast<float>(i) / static_cast<float>(numberOfRays - 1) - 0.5f;
    const float angle = (middle + across * fanAngle) * kDegToRad;
    const Vec3 outward(std::cos(angle), 0, std::sin(angle));
    // Only the direction is tilted; the start stays on the level ring.
    rays.push_back({spider.position + spider.rotation * (kUp * verticalOffset + outward * radius),
                    spider.rotation * (outward * std::cos(tilt) + kUp * std::sin(tilt))});
  }
}

void RayConfiguration::Describe(Type<RayConfiguration>& type) {
  type.Field("numberOfRays", &RayConfiguration::numberOfRays)
      .Field("radius", &RayConfiguration::radius)
      .Field("verticalOffset", &RayConfiguration::verticalOffset)
      .Field("angle", &RayConfiguration::angle)
      .Field("rayLength", &RayConfiguration::rayLength)
      .Field("sphereRadius", &RayConfiguration::sphereRadius)
      .Field("color", &RayConfiguration::color);
}

}  // namespace Scripts::Spider
