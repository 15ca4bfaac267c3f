#pragma once

#include "engine/rig/virtual_camera.h"
#include "engine/scene/layers.h"

namespace Engine {

/// Puts the camera behind what it follows, looking the same way, and keeps it out of walls.
class ThirdPersonFollow : public CameraStage {
 public:
  static void Describe(Type<ThirdPersonFollow>& type);

  void Apply(const VirtualCamera& camera, CameraState& state, float seconds) override;

  Vec3 damping{0.1f};  ///< Seconds to catch up, along the followed transform's axes.
  Vec3 shoulderOffset{0};
  float cameraDistance = 10;
  LayerMask obstacles;
  float cameraRadius = 0.4f;
  float recoveryTime = 0.6f;  ///< Seconds to move back out once an obstacle is passed.
  /// A point that is always in the open, such as the character's body. The camera stays on its side of
  /// walls even when the followed point, above the character, is beyond one.
  Ref<Transform> openPoint;
  float bodyRadius = 0;  ///< Around that point. A wall pushes the camera past the body rather than into it.

 private:
  Vec3 Pivot(const Transform& followed, float seconds);
  float ClearOfBody(Vec3 pivot, Vec3 back) const;

  Vec3 damped_{0};
  float distance_ = 0;
};

/// How far a camera's ball can go from one point toward another.
Vec3 SweepCamera(Vec3 from, Vec3 to, float radius, LayerMask obstacles);

}  // namespace Engine
