#pragma once

#include "engine/render/renderer_feature.h"
#include "game/core/script.h"

namespace Scripts::PhotoMode {

/// Copies the finished picture through a material, and back.
class BlitRenderPass : public RenderPass {
 public:
  BlitRenderPass(int event, std::shared_ptr<Material> material);

  void Execute(PassContext& context) override;
  void FrameCleanup(PassContext& context) override;

 private:
  std::shared_ptr<Material> blitMaterial_;
  RenderTexture* temporaryColorTexture_ = nullptr;
};

/// Draws the photo filter, which is the shader of its material.
class Blit : public RendererFeature {
 public:
  static void Describe(Type<Blit>& type);

  void Create() override;
  void AddRenderPasses(std::vector<RenderPass*>& passes) override;

  std::shared_ptr<Material> blitMaterial;

 private:
  std::optional<BlitRenderPass> blitRenderPass_;
};

}  // namespace Scripts::PhotoMode
