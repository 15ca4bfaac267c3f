/*
 * Draws the picture through the material into a borrowed texture and copies the result back.
 * Create builds the pass and has to run before AddRenderPasses, which hands out a pointer into
 * this feature. The texture is held from Execute until FrameCleanup gives it back.
 */
#include "game/photo/blit.h"

#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/scene/type.h"

namespace Scripts::PhotoMode {

BlitRenderPass::BlitRenderPass(int event, std::shared_ptr<Material> material)
    : blitMaterial_(std::move(material)) {
  passEvent = event;
}

void BlitRenderPass::Execute(PassContext& context) {
  RenderTexture& source = context.Picture();
  temporaryColorTexture_ = &context.GetTemporary();
  context.Blit(source, *temporaryColorTexture_, blitMaterial_.get());
  context.Blit(*temporaryColorTexture_, source);
}

void BlitRenderPass::FrameCleanup(PassContext& context) {
  // The pointer is cleared as it is released, so a second cleanup without an Execute releases
  // nothing.
  if (temporaryColorTexture_) context.ReleaseTemporary(*std::exchange(temporaryColorTexture_, nullptr));
}

ENGINE_TYPE(Blit);

void Blit::Describe(Type<Blit>& type) {
  type.Field("blitMaterial", &Blit::blitMaterial).Field("active", &Blit::active);
}

void Blit::Create() {
  constexpr int kAfterRendering = 1000;
  blitRenderPass_.emplace(kAfterRendering, blitMaterial);
}

void Blit::AddRenderPasses(std::vector<RenderPass*>& passes) {
  if (blitMaterial) {
    passes.push_back(&blitRenderPass_.value());
  } else {
    LogError("Blit is missing it's Material. Make sure you have assigned a material in the renderer");
  }
}

}  // namespace Scripts::PhotoMode
