/*
 * Colours a display spider once at the start and keeps its feet in place every frame.
 * ThumbnailSpider puts one material on each group of parts, and ThumbnailLegController passes the
 * wanted tip position on to the leg's target through an intermediate transform.
 */
#include "game/spider/thumbnail_spider.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"

namespace Scripts::Spider {

namespace {

// All renderers of a group share the one material, so changing it later shows on each of them.
void Paint(const std::vector<Ref<MeshRenderer>>& renderers, const std::shared_ptr<Material>& material) {
  for (const Ref<MeshRenderer>& renderer : renderers) renderer->SetSharedMaterial(material);
}

}  // namespace

ENGINE_TYPE(ThumbnailSpider);
ENGINE_TYPE(ThumbnailLegController);

void ThumbnailSpider::Describe(Type<ThumbnailSpider>& type) {
  type.Field("bodies", &ThumbnailSpider::bodies)
      .Field("bodyMaterial", &ThumbnailSpider::bodyMaterial)
      .Field("legs", &ThumbnailSpider::legs)
      .Field("legMaterial", &ThumbnailSpider::legMaterial)
      .Field("joints", &ThumbnailSpider::joints)
      .Field("jointMaterial", &ThumbnailSpider::jointMaterial)
      .Operation("SetBodyColor", &ThumbnailSpider::SetBodyColor)
      .Operation("SetLegColor", &ThumbnailSpider::SetLegColor)
      .Operation("SetJointColor", &ThumbnailSpider::SetJointColor);
}

void ThumbnailSpider::SetBodyColor() { Paint(bodies, bodyMaterial); }
void ThumbnailSpider::SetLegColor() { Paint(legs, legMaterial); }
void ThumbnailSpider::SetJointColor() { Paint(joints, jointMaterial); }

void ThumbnailSpider::OnStart() {
  SetBodyColor();
  SetLegColor();
  SetJointColor();
}

void ThumbnailLegController::Describe(Type<ThumbnailLegController>& type) {
  type.Field("target", &ThumbnailLegController::target)
      .Field("targetLocal", &ThumbnailLegController::targetLocal)
      .Field("tipHeight", &ThumbnailLegController::tipHeight)
      .Field("tipTarget", &ThumbnailLegController::tipTarget);
}

// Does nothing until both transforms are set.
void ThumbnailLegController::OnFrame() {
  if (!targetLocal || !target) return;
  // Has to come first, as the next line reads this position back.
  targetLocal->SetPosition(tipTarget->Position());
  // The offset runs along the target's own up axis. With that pointing straight up and a tipHeight
  // of 0.5, a tip at (1, 0, 2) puts the target at (1, 0.5, 2). The rotation comes from
  // targetLocal.
  target->SetPositionAndRotation(targetLocal->Position() + target->Up() * tipHeight, targetLocal->Rotation());
}

}  // namespace Scripts::Spider
