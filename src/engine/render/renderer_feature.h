#pragma once

#include <vector>

#include "engine/scene/asset.h"

namespace Engine {

class Material;
class RenderTexture;

/// What a full-screen pass works with.
class PassContext {
 public:
  virtual ~PassContext() = default;

  /// The finished picture, post-processing included.
  virtual RenderTexture& Picture() = 0;
  /// A texture of the picture's size, which is the pass's until it releases it.
  virtual RenderTexture& GetTemporary() = 0;
  virtual void ReleaseTemporary(RenderTexture& texture) = 0;
  /// Copies through a material whose shader includes "lib/screen.glsl", or unchanged without one.
  virtual void Blit(const RenderTexture& from, RenderTexture& to, const Material* material = nullptr) = 0;
};

class RenderPass {
 public:
  virtual ~RenderPass() = default;

  virtual void Execute(PassContext& context) = 0;
  /// After all passes have run.
  virtual void FrameCleanup(PassContext&) {}

  int passEvent = 0;  ///< Passes run from the lowest to the highest.
};

/// Adds full-screen passes to each drawn frame, once `Renderer::AddFeature` has been given it.
class RendererFeature : public Asset {
 public:
  /// Runs when it is added.
  virtual void Create() {}
  virtual void AddRenderPasses(std::vector<RenderPass*>& passes) = 0;

  bool active = true;
};

}  // namespace Engine
