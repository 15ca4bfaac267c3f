#pragma once

#include "game/core/script.h"

namespace Engine {
class Camera;
}

namespace Scripts::DialogueSystem {

/// Keeps a bubble in the world readable, however far away the camera is.
class ScaleWithCameraDistance : public Component {
 public:
  static void Describe(Type<ScaleWithCameraDistance>& type);

  float scaleFactor = 0;  ///< For each unit of distance.

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<Engine::Camera> mainCamera_;
  float lossyScaleFactor_ = 1;
  float screenFactor_ = 1;
};

}  // namespace Scripts::DialogueSystem
