#pragma once

#include <string>

#include "engine/scene/transform.h"

namespace Engine {

/// Where a camera is and how it sees.
struct CameraState {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  float fieldOfView = 60;
  float orthographicSize = 5;
  float nearClip = 0;  ///< Of the lens that shows it; 0 when none does.
  float aspect = 1;    ///< Of that lens's picture, width over height.
  bool cut = false;    ///< Set by a stage that jumped: the picture is not eased from the last one.

  /// How far the corners of the picture's near plane lie from the eye: what has to stay out of walls.
  float NearReach() const;
};

class VirtualCamera;

/// One step in working out a virtual camera's state. The stages on its object run in their order.
class CameraStage : public Component {
 public:
  /// `seconds` is negative when the camera has just come to life, and must not lag behind.
  virtual void Apply(const VirtualCamera& camera, CameraState& state, float seconds) = 0;
  /// What it adds is shown, but not written to the camera's transform.
  virtual bool IsPassing() const { return false; }
};

/// A way to look at the scene. Of the running ones on its channel, a brain shows the one of highest
/// priority, and among equals the one enabled last.
class VirtualCamera : public Component {
 public:
  static void Describe(Type<VirtualCamera>& type);

  /// Runs its stages and moves its own transform. `nearClip` and `aspect` are those of the lens that shows
  /// it.
  CameraState Update(float seconds, float nearClip = 0, float aspect = 1);

  int priority = 10;
  std::string channel;
  Ref<Transform> follow;
  Ref<Transform> lookAt;  ///< It turns to this once its stages have placed it.
  float fieldOfView = 60;
  float orthographicSize = 5;
  float roll = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
