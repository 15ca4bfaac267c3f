#pragma once

#include "engine/rig/virtual_camera.h"
#include "engine/scene/layers.h"

namespace Engine {

/// Steers an orbit from the same object.
class OrbitInput {
 public:
  virtual ~OrbitInput() = default;
  /// Axis 0 goes round and axis 1 up; 1 is full speed.
  virtual float GetAxisValue(int axis) = 0;
};

/// Circles what the camera follows, and looks at it.
class OrbitFollow : public CameraStage {
 public:
  static void Describe(Type<OrbitFollow>& type);

  void Apply(const VirtualCamera& camera, CameraState& state, float seconds) override;

  float xAxis = 0;     ///< The heading, in degrees.
  float yAxis = 0.5f;  ///< From 0, the lowest orbit, to 1, the highest.
  Vec2 speed{120, 0.8f};
  float radius = 8;
  Vec2 pitchRange{-20, 80};
  Vec3 centerOffset{0};
  LayerMask obstacles;
};

}  // namespace Engine
