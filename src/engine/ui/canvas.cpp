/*
 * Fits a screen canvas's root rectangle to the screen and lays out its tree when something has
 * changed. While enabled, a canvas is registered with `CanvasSystem`. `UpdateLayout` calls
 * `FillScreen` first, since a new screen size or scale factor marks the layout dirty. A canvas in
 * the world keeps its own size and place, and is painted in `Submit`.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

namespace Engine {

ENGINE_TYPE(Canvas);
ENGINE_TYPE(CanvasScaler);

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("renderMode", &Canvas::renderMode)
      .Field("worldCamera", &Canvas::worldCamera)
      .Field("planeDistance", &Canvas::planeDistance)
      .Field("sortingLayerName", &Canvas::sortingLayerName)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("alwaysOnTop", &Canvas::alwaysOnTop)
      .Property("ScaleFactor", &Canvas::ScaleFactor)
      .Property("LayoutCount", &Canvas::LayoutCount);
}

float Canvas::ScaleFactor() const { return scaler_ ? scaler_->FactorFor(ScreenSize()) : 1; }

bool Canvas::IsOnScreen() const {
  if (!IsRunning() || renderMode == RenderMode::World) return false;
  return renderMode == RenderMode::Overlay || !worldCamera || worldCamera->IsRunning();
}

bool Canvas::DrawsBefore(const Canvas& other) const {
  const auto key = [](const Canvas& c) {
    // Compared from left to right: the mode in its enum's order, then "UI" after other layers. The
    // distance is negated, so a canvas at 100 is drawn before one at 50.
    return std::tuple(c.renderMode, c.sortingLayerName == "UI", c.sortingOrder, -c.planeDistance);
  };
  return key(*this) < key(other);
}

void Canvas::OnCreate() {
  scaler_ = Owner().Get<CanvasScaler>();
  if (!Owner().Get<RectTransform>()) Owner().Add<RectTransform>();
  FillScreen();
}

void Canvas::OnEnable() {
  Drawable::OnEnable();
  dirty_ = true;
  CanvasSystem::Get().Add(*this);
}

void Canvas::OnDisable() {
  Drawable::OnDisable();
  CanvasSystem::Get().Remove(*this);
}

void Canvas::Submit(RenderQueue& queue) {
  if (renderMode != RenderMode::World) return;
  worldBatch_.Clear();
  CanvasSystem::Get().Paint(*this, worldBatch_);
  queue.AddBatch(worldBatch_, Mat4(1), GetTransform().Position(), alwaysOnTop);
}

void Canvas::UpdateLayout() {
  if (layingOut_ || !IsCreated()) return;
  FillScreen();
  // The flag is cleared before the layout, so that a change marked during it is kept for the next
  // call.
  if (!std::exchange(dirty_, false)) return;
  ++layoutCount_;
  layingOut_ = true;
  Guarded(this, [this] {
    RectTransform& root = RectTransform::Of(*this);
    root.Fit();
    root.LayOutTree();
  });
  layingOut_ = false;
}

/// Makes world space the screen's pixels, wherever the canvas's parent is.
void Canvas::FillScreen() {
  RectTransform& root = RectTransform::Of(*this);
  root.isCanvas_ = renderMode != RenderMode::World;
  if (!root.isCanvas_) return;

  const Vec2 screen = ScreenSize();
  const float factor = ScaleFactor();
  // A screen of 3840x2160 at factor 2 gives a root of 1920x1080 units.
  if (std::exchange(root.size_, screen / factor) != screen / factor) dirty_ = true;
  root.pivot_ = Vec2(0.5f);

  Transform& transform = GetTransform();
  const Vec3 center(screen / 2.0f, 0);
  if (transform.Position() == center && transform.Rotation() == kNoRotation &&
      transform.Scale() == Vec3(factor))
    return;
  const Vec3 parentScale = transform.Parent() ? transform.Parent()->Scale() : Vec3(1);
  // The parent's scale is divided out: factor 2 under a parent of scale 4 gives a local scale of
  // 0.5. The lower bound prevents a division by zero.
  transform.SetLocalScale(factor / glm::max(parentScale, 1e-6f));
  transform.SetPositionAndRotation(center, kNoRotation);
}

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
  type.Field("mode", &CanvasScaler::mode)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::FactorFor(Vec2 screenSize) const {
  if (mode == Mode::ConstantPixelSize) return 1;
  // The bounds keep the factor above zero even for an empty screen, as `FillScreen` divides by it.
  const Vec2 ratio = glm::max(screenSize, 1.0f) / glm::max(referenceResolution, 1.0f);
  if (mode == Mode::Expand) return std::min(ratio.x, ratio.y);
  // With ratios 2 and 1, a match of 0 gives 2, 0.5 gives about 1.41, and 1 gives 1.
  return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

}  // namespace Engine
