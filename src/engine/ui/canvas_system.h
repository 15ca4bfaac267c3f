#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/service.h"
#include "engine/ui/canvas.h"

namespace Engine {

class EventSystem;
class Selectable;

/// Keeps the running canvases laid out, draws those on the screen, and finds what pointers hit.
class CanvasSystem : public Service {
 public:
  static CanvasSystem& Get();
  CanvasSystem();

  void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
  void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }
  /// From the bottom to the top, laid out.
  std::vector<Canvas*> ScreenCanvases() const;
  std::vector<SceneObject*> RaycastAll(Vec2 position) const;
  void Paint(const Canvas& canvas, Batch& batch);

  // Those that run, in the order they began to.
  std::vector<EventSystem*> eventSystems;
  std::vector<Selectable*> selectables;

 private:
  void UpdateLayouts() const;
  void UploadGlyphs();

  std::vector<Canvas*> canvases_;
  Texture glyphs_;
  size_t glyphsRevision_ = 0;
};

}  // namespace Engine
