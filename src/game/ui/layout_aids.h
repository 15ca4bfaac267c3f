#pragma once

#include <string>

#include "engine/ui/rect_transform.h"
#include "game/core/script.h"

namespace Scripts {

/// Rebuilds another layout one frame after its own rectangle changed size.
class ContentFitterUpdater : public Component, public ResizeHandler {
 public:
  static void Describe(Type<ContentFitterUpdater>& type);
  Sequence MyCor();

  Ref<RectTransform> contenfitter;

 private:
  void OnResized() override { StartSequence(MyCor()); }
};

/// Sorts the canvas of its object.
class CanvasSettings : public Component {
 public:
  static void Describe(Type<CanvasSettings>& type);

  std::string sortingLayerName = "Default";
  int orderInLayer = 0;

 private:
  void OnStart() override;
};

namespace UI {

/// Wobbles whenever it becomes active.
class PunchScale : public Component {
 public:
  static void Describe(Type<PunchScale>& type);

  float extraScale = 1;
  float duration = 1;
  int vibrato = 10;
  float elasticity = 1;

 private:
  void OnCreate() override { restScale_ = GetTransform().LocalScale(); }
  void OnEnable() override;

  Vec3 restScale_{1};
};

}  // namespace UI
}  // namespace Scripts
