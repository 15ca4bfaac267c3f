#pragma once

#include "engine/input/input_action.h"
#include "game/core/script.h"

namespace Engine {
class Confiner;
class VirtualCamera;
}  // namespace Engine

namespace Scripts {

/// Pans and zooms the camera that looks down on the island.
class MapCameraController : public Component {
 public:
  static void Describe(Type<MapCameraController>& type);

  InputActionReference moveInputAction;
  InputActionReference zoomInputAction;
  Ref<Transform> cameraPosition;  ///< Where the confiner has let the camera be.
  Ref<Transform> followTarget;
  Ref<Confiner> confiner;
  Ref<VirtualCamera> vCam;
  float movementSpeed = 0;

 private:
  void OnFrame() override;
};

}  // namespace Scripts
