#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/pose.h"
#include "game/core/script.h"

namespace Scripts::Spider {

/// A fan of sphere casts that feel for the surface around a spider. Angles are in degrees.
struct RayConfigurationFan {
  static void Describe(Type<RayConfigurationFan>& type);

  /// Rebuilds `rays` around a spider's pose, from its right to its left.
  void Aim(const Pose& spider, bool isMovingForward);

  bool followDirection = false;  ///< Points backward while the spider walks backward.
  int numberOfRays = 0;
  float radius = 0;          ///< Of the ring that the rays start on.
  float verticalOffset = 0;  ///< Height of that ring.
  float directionAngle = 0;  ///< 0 is ahead, positive is to the left.
  float fanAngle = 0;        ///< From the first ray to the last.
  float verticalAngle = 0;   ///< Negative is downward; below -90 the rays lean inward.
  float rayLength = 0;
  float sphereRadius = 0;
  Color color;  ///< Tells the fans apart in a debug view.
  std::vector<Ray> rays;
};

/// A single set of rays. Spiders walk by fans only.
struct RayConfiguration {
  static void Describe(Type<RayConfiguration>& type);

  int numberOfRays = 1;
  float radius = 0;
  float verticalOffset = 0;
  float angle = 0;
  float rayLength = 0;
  float sphereRadius = 0;
  Color color;
  std::vector<Ray> rays;
};

}  // namespace Scripts::Spider
