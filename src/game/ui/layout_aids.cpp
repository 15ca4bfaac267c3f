/*
 * Gathers small helpers for menu layout: one rebuilds another layout after a resize, one sorts a
 * canvas at start, and one punches its object's scale on every enable. They share no state.
 */
#include "game/ui/layout_aids.h"

#include "engine/animation/tweens.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"

namespace Scripts {

ENGINE_TYPE(ContentFitterUpdater);
ENGINE_TYPE(CanvasSettings);

void ContentFitterUpdater::Describe(Type<ContentFitterUpdater>& type) {
  type.Field("contenfitter", &ContentFitterUpdater::contenfitter);
}

Sequence ContentFitterUpdater::MyCor() {
  // Waits until the next frame, so the rebuild does not run inside the resize callback that
  // started it.
  co_await NextFrame();
  contenfitter->RebuildLayoutNow();
}

void CanvasSettings::Describe(Type<CanvasSettings>& type) {
  type.Field("sortingLayerName", &CanvasSettings::sortingLayerName)
      .Field("orderInLayer", &CanvasSettings::orderInLayer);
}

void CanvasSettings::OnStart() {
  Canvas* canvas = Owner().Get<Canvas>();
  // Without a canvas on the object there is nothing to sort.
  if (!canvas) return;
  canvas->sortingLayerName = sortingLayerName;
  canvas->sortingOrder = orderInLayer;
}

namespace UI {

ENGINE_TYPE(PunchScale);

void PunchScale::Describe(Type<PunchScale>& type) {
  type.Field("extraScale", &PunchScale::extraScale)
      .Field("duration", &PunchScale::duration)
      .Field("vibrato", &PunchScale::vibrato)
      .Field("elasticity", &PunchScale::elasticity);
}

void PunchScale::OnEnable() {
  // A punch that began in the middle of another would end on a swollen scale.
  Tweens::Kill(&GetTransform());
  // A killed punch leaves the scale wherever it had got to, so the one recorded in OnCreate is put
  // back before the next begins.
  GetTransform().SetLocalScale(restScale_);
  Tweens::PunchScale(GetTransform(), Vec3(extraScale), duration, vibrato, elasticity).SetUnscaled();
}

}  // namespace UI
}  // namespace Scripts
