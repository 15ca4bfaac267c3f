// The small stages of a virtual camera.
#pragma once

#include <memory>

#include "engine/rig/virtual_camera.h"
#include "engine/scene/asset.h"
#include "engine/scene/layers.h"

namespace Engine {

/// Keeps a fixed world offset from what the camera follows.
class FixedFollow : public CameraStage {
 public:
  static void Describe(Type<FixedFollow>& type);
  void Apply(const VirtualCamera& camera, CameraState& state, float seconds) override;

  Vec3 offset{0};
};

/// Shifts the picture along the camera's own axes.
class CameraOffset : public CameraStage {
 public:
  static void Describe(Type<CameraOffset>& type);
  void Apply(const VirtualCamera& camera, CameraState& state, float seconds) override;
  bool IsPassing() const override { return true; }

  Vec3 offset{0};
  LayerMask obstacles;  ///< It stops short of these.
};

/// Keeps the camera inside a box of the world.
class Confiner : public CameraStage {
 public:
  static void Describe(Type<Confiner>& type);
  void Apply(const VirtualCamera& camera, CameraState& state, float seconds) override;

  /// In the last update.
  bool CameraWasDisplaced() const { return displaced_; }

  Vec3 center{0};
  Vec3 size{100};

 private:
  bool displaced_ = false;
};

/// How a camera shakes at a gain of 1.
class NoiseProfile : public Asset {
 public:
  static void Describe(Type<NoiseProfile>& type);

  Vec3 position{0};
  Vec3 rotation{1};
  float frequency = 10;  ///< Hz.
};

class CameraNoise : public CameraStage {
 public:
  static void Describe(Type<CameraNoise>& type);
  void Apply(const VirtualCamera& camera, CameraState& state, float seconds) override;
  bool IsPassing() const override { return true; }

  std::shared_ptr<NoiseProfile> profile;
  float amplitudeGain = 1;
  float frequencyGain = 1;
  LayerMask obstacles;  ///< A shake stops short of these.

 private:
  float phase_ = 0;
};

}  // namespace Engine
