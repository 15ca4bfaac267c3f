#pragma once

#include <optional>
#include <vector>

#include "engine/rig/virtual_camera.h"
#include "engine/scene/service.h"

namespace Engine {

/// The running virtual cameras, in the order they were enabled.
class VirtualCameras : public Service {
 public:
  std::vector<VirtualCamera*> running;
};

/// Makes the camera on its object show the leading virtual camera, and blends when another takes the lead.
class CameraBrain : public Component {
 public:
  enum class UpdateMethod {
    PhysicsStep,
    LateFrame,
    Smart,  ///< Every frame too: what moves in steps is smoothed, so a frame sees all of it in motion.
  };
  enum class BlendStyle { Cut, EaseInOut };

  static void Describe(Type<CameraBrain>& type);

  /// The one that leads now; null when none runs.
  VirtualCamera* ActiveVirtualCamera() const;
  bool IsBlending() const { return blend_.has_value(); }

  std::string channel;
  UpdateMethod updateMethod = UpdateMethod::LateFrame;
  UpdateMethod blendUpdateMethod = UpdateMethod::LateFrame;  ///< Holds instead during a blend.
  BlendStyle defaultBlendStyle = BlendStyle::EaseInOut;
  float defaultBlendTime = 1;
  bool ignoreTimeScale = false;

 private:
  struct Blend {
    CameraState from;
    float duration = 0;
    float elapsed = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  bool UpdatesInSteps() const;
  void AfterStep();
  void AfterFrame();
  void Update(float seconds);
  void ShowLens(const CameraState& state);

  Ref<VirtualCamera> live_;
  std::optional<CameraState> shown_;
  std::optional<Blend> blend_;
};

}  // namespace Engine
