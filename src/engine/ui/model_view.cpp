/*
 * Shows a child object as a picture in the UI. OnLateFrame chooses the last child that has no
 * RectTransform and isn't doomed; Paint renders it into a texture when something has changed, and
 * draws that texture in a centred square.
 */
#include "engine/ui/model_view.h"

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/painter.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

ENGINE_TYPE(ModelView);

void ModelView::Describe(Type<ModelView>& type) {
  type.Inherit<Graphic>()
      .Field("angle", &ModelView::angle)
      .Field("spin", &ModelView::spin)
      .Field("margin", &ModelView::margin)
      .Field("live", &ModelView::live);
}

void ModelView::OnLateFrame() {
  model_ = nullptr;
  // Loops over a copy, so a change to the children on the way can't upset it.
  for (const Transform* child : std::vector(GetTransform().Children())) {
    SceneObject& object = child->Owner();
    if (object.Get<RectTransform>()) continue;
    object.SetActive(live);
    if (!object.IsDoomed()) model_ = object;
  }
}

void ModelView::Paint(Painter& painter, const Rect& rect) {
  if (!model_) return;
  const float half = std::min(rect.Size().x, rect.Size().y) / 2 - margin;
  // Twice the pixels smooth its edges; rounding spares a swelling button from drawing it anew.
  const IVec2 size(64 * static_cast<int>(std::clamp(4 * half * painter.PixelsPerUnit() / 64, 1.0f, 12.0f)));
  if (!portrait_) portrait_ = std::make_shared<RenderTexture>();
  // The exchange stands first so that it runs every time and remembers the model.
  if (std::exchange(portrayed_, model_).Get() != model_.Get() || portrait_->Size() != size || spin != 0 ||
      live) {
    portrait_->SetSize(size);
    const Vec3 turn(0, std::fmod(spin * Time::UnscaledNow(), 360.0), 0);
    World::Current().Get<Renderer>().DrawPortrait(*model_, *portrait_, FromEuler(angle + turn));
  }
  painter.Picture({rect.Center() - half, rect.Center() + half}, *portrait_, color * tint, 0);
}

}  // namespace Engine
