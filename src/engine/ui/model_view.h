#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace Engine {

class RenderTexture;

/// Shows a 3D model in the UI: the last child of its object that is no UI element. The model is switched off,
/// so that no camera sees it, and its portrait fills the rectangle.
class ModelView : public Graphic {
 public:
  static void Describe(Type<ModelView>& type);
  void Paint(Painter& painter, const Rect& rect) override;

  Vec3 angle{15, 150, 0};  ///< Of the camera.
  float spin = 0;          ///< Degrees a second.
  float margin = 0;
  bool live = false;  ///< The model stays on, so its parts can move. Its layer must keep it from the cameras.

 private:
  void OnLateFrame() override;

  Ref<SceneObject> model_;
  Ref<SceneObject> portrayed_;
  std::shared_ptr<RenderTexture> portrait_;
};

}  // namespace Engine
