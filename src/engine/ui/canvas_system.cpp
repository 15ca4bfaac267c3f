/*
 * Lays out the running canvases, paints the on-screen ones through a renderer overlay and finds
 * the objects under a pointer. Painting that overlay and hit testing both start from
 * ScreenCanvases, which refreshes the layouts and sorts by drawing order, so the two agree on what
 * lies on top. The glyph texture is a copy of the shared font atlas.
 */
#include "engine/ui/canvas_system.h"

#include "engine/render/renderer.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/painter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

namespace Engine {

ENGINE_TYPE(CanvasSystem);

namespace {

/// In drawing order.
void CollectHits(SceneObject& object, Vec2 position, std::vector<SceneObject*>& hits) {
  const auto* group = object.Get<CanvasGroup>();
  // Returning here takes the whole subtree out of the search, not just this object.
  if (group && (!group->blocksRaycasts || group->alpha <= 0)) return;
  const Vec3 scale = object.GetTransform().Scale();
  if (scale.x == 0 || scale.y == 0) return;

  if (auto* rect = object.Get<RectTransform>()) {
    const Graphic* graphic = object.Get<Graphic>();
    const bool isTarget = graphic && graphic->raycastTarget && graphic->IsRunning();
    // Pushed before its children are visited, so whatever is drawn later also comes later in the
    // list.
    if (isTarget && graphic->IsHit(rect->LocalRect(), rect->ScreenToLocal(position))) hits.push_back(&object);
    // The mask cuts off the children only; the object's own graphic has been tested by now.
    if (object.Get<RectMask>() && !rect->ScreenRect().Contains(position)) return;
  }
  for (const Transform* child : object.GetTransform().Children()) {
    // A nested canvas on the screen is searched from RaycastAll in its own right, so descending
    // into it would list its objects twice.
    if (child->Owner().IsActive() && !child->Owner().Get<Canvas>())
      CollectHits(child->Owner(), position, hits);
  }
}

}  // namespace

CanvasSystem& CanvasSystem::Get() { return World::Current().Get<CanvasSystem>(); }

CanvasSystem::CanvasSystem() {
  World::Current().sceneLoaded.Add(this, &CanvasSystem::UpdateLayouts);
  World::Current().At(Phase::Layout).Add(this, &CanvasSystem::UpdateLayouts);
  World::Current().Get<Renderer>().AddOverlay(this, 0, [this](Batch& batch) {
    for (const Canvas* canvas : ScreenCanvases()) Paint(*canvas, batch);
  });
}

void CanvasSystem::Paint(const Canvas& canvas, Batch& batch) {
  const BatchState state{&World::Current().Get<Renderer>().PlainMaterial("canvas"), &glyphs_, std::nullopt};
  Painter(batch, state, canvas.IsOnScreen() ? std::optional(ScreenSize()) : std::nullopt)
      .PaintTree(canvas.Owner());
  // Has to follow the painting, since glyphs first asked for there are added to the atlas.
  UploadGlyphs();
}

void CanvasSystem::UploadGlyphs() {
  const Fonts& fonts = Fonts::Get();
  if (glyphs_.Size().x == 0) glyphs_.SetPixels(IVec2(Fonts::kAtlasSize), PixelFormat::Red);
  // Stores the new revision while comparing the old one, so an unchanged atlas is not sent again.
  if (std::exchange(glyphsRevision_, fonts.AtlasRevision()) == fonts.AtlasRevision()) return;
  const GrayImage& atlas = fonts.Atlas();
  glyphs_.Update({0, 0}, {atlas.width, atlas.height}, atlas.pixels);
}

void CanvasSystem::UpdateLayouts() const {
  // An index stays usable if a layout adds a canvas and the vector reallocates.
  for (size_t i = 0; i < canvases_.size(); ++i) canvases_[i]->UpdateLayout();
}

std::vector<Canvas*> CanvasSystem::ScreenCanvases() const {
  UpdateLayouts();
  std::vector<Canvas*> shown;
  std::ranges::copy_if(canvases_, std::back_inserter(shown), &Canvas::IsOnScreen);
  // Stable, so canvases that tie keep the order in which they were added.
  std::ranges::stable_sort(shown, [](const Canvas* a, const Canvas* b) { return a->DrawsBefore(*b); });
  return shown;
}

std::vector<SceneObject*> CanvasSystem::RaycastAll(Vec2 position) const {
  std::vector<SceneObject*> hits;
  for (const Canvas* canvas : ScreenCanvases()) CollectHits(canvas->Owner(), position, hits);
  std::ranges::reverse(hits);
  return hits;
}

}  // namespace Engine
