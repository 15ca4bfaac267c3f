#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/renderer_feature.h"
#include "engine/render/volume.h"

namespace Engine {

/// The full-screen passes between the cameras and the window. A pass that would change nothing is skipped.
class PostProcessing : public PassContext {
 public:
  explicit PostProcessing(Device& device) : device_(device) {}

  /// What the running volumes add up to.
  static VolumeProfile Blend(std::vector<Volume*> volumes);

  /// Returns the finished picture.
  const Texture& Run(RenderTexture& scene, const Lens& lens, const VolumeProfile& profile, bool smoothEdges,
                     SceneContents& contents);

  RenderTexture& Picture() override { return *picture_; }
  RenderTexture& GetTemporary() override;
  void ReleaseTemporary(RenderTexture& texture) override { std::erase(taken_, &texture); }
  void Blit(const RenderTexture& from, RenderTexture& to, const Material* material) override;

 private:
  void Apply(const Material& material);
  void Defocus(const DepthOfField& settings, const Lens& lens, RenderTexture& scene);
  void Grade(const ColorAdjustments& settings);
  void RunFeatures(SceneContents& contents);

  Device& device_;
  RenderTexture* picture_ = nullptr;
  std::vector<std::unique_ptr<RenderTexture>> temporaries_;
  std::vector<RenderTexture*> taken_;
  Material copy_{"Unlit/Texture"};
  Material smoothEdges_{"smooth_edges"};
  Material defocus_{"defocus"};
  Material bokeh_{"bokeh"};
  Material grade_{"grade"};
};

}  // namespace Engine
