#pragma once

#include <string>

#include "engine/render/batch.h"
#include "engine/render/drawable.h"

namespace Engine {

class Camera;
class CanvasScaler;

/// The root of a tree of UI elements, which are drawn in tree order.
class Canvas : public Drawable {
 public:
  enum class RenderMode {
    Camera,   ///< Fills the screen while `worldCamera` runs (or is not set), below all overlays.
    Overlay,  ///< Fills the screen.
    World,    ///< Stands in the scene, as large as its rectangle, and takes no input.
  };

  static void Describe(Type<Canvas>& type);

  /// Pixels to a unit of the canvas.
  float ScaleFactor() const;
  /// Whether it is on the screen, as opposed to hidden or in the world.
  bool IsOnScreen() const;
  bool DrawsBefore(const Canvas& other) const;

  void MarkLayoutDirty() { dirty_ = true; }
  /// Lays the elements out if anything has changed.
  void UpdateLayout();
  int LayoutCount() const { return layoutCount_; }

  RenderMode renderMode = RenderMode::Overlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100;  ///< Of two canvases that are otherwise equal, the nearer is on top.
  std::string sortingLayerName = "Default";  ///< "UI" is above all others.
  int sortingOrder = 0;
  bool alwaysOnTop = false;  ///< In the world: nothing hides it.

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Submit(RenderQueue& queue) override;
  void FillScreen();

  Ref<CanvasScaler> scaler_;
  Batch worldBatch_;
  int layoutCount_ = 0;
  bool dirty_ = true;
  bool layingOut_ = false;
};

/// Sizes the units of the screen canvas on its object.
class CanvasScaler : public Component {
 public:
  enum class Mode {
    ConstantPixelSize,
    ScaleWithScreenSize,  ///< By `matchWidthOrHeight`.
    Expand,               ///< As large as lets all of the reference resolution fit.
  };

  static void Describe(Type<CanvasScaler>& type);
  float FactorFor(Vec2 screenSize) const;

  Mode mode = Mode::Expand;
  Vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0;  ///< 0 follows the width, 1 the height.
};

}  // namespace Engine
