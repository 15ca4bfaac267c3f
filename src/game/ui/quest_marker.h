#pragma once

#include "game/core/script.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Scripts::UI {

/// Keeps a marker in the world the same size on the screen, however far away it is.
class QuestMarker : public Component {
 public:
  static void Describe(Type<QuestMarker>& type);

  void PerformScaling();

  float scaleFactor = 0;  ///< For each unit of distance.

 private:
  void OnStart() override;
  void OnFrame() override { PerformScaling(); }

  Ref<Engine::Camera> mainCamera_;
  float lossyScaleFactor_ = 1;
};

}  // namespace Scripts::UI
