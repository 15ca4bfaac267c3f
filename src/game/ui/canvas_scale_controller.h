#pragma once

#include "game/core/script.h"

namespace Scripts {

/// Scales the canvas of its object by the screen's width or height, whichever keeps all of it in view.
class CanvasScaleController : public Component {
 public:
  enum class ScreenOrientation { Horizontal, Vertical };

  static void Describe(Type<CanvasScaleController>& type);
  void SetScaleMode();

  ScreenOrientation screenOrientation = ScreenOrientation::Horizontal;
  float width = 1920;
  float height = 1080;

 private:
  void OnEnable() override;
  void OnStart() override { SetScaleMode(); }
  void OnFrame() override;
  void OnDisable() override;

  Vec2 fittedTo_{0};
};

}  // namespace Scripts
