/*
 * Blends the volumes into one profile and runs the full-screen effects it asks for. Each effect
 * reads the current picture and writes a temporary texture, which then becomes the picture; passes
 * from renderer features come last.
 */
#include "engine/render/post_processing.h"

namespace Engine {

// Volumes are applied from the lowest priority to the highest, so the highest has the last word.
// The vector is a copy, so sorting leaves the caller's order alone.
VolumeProfile PostProcessing::Blend(std::vector<Volume*> volumes) {
  std::ranges::stable_sort(volumes, {}, &Volume::priority);
  VolumeProfile blended;
  for (const Volume* volume : volumes) {
    if (volume->profile) blended.Override(*volume->profile);
  }
  return blended;
}

const Texture& PostProcessing::Run(RenderTexture& scene, const Lens& lens, const VolumeProfile& profile,
                                   bool smoothEdges, SceneContents& contents) {
  picture_ = &scene;
  // Frees temporaries that were never released last time. The picture returned by the last run may
  // be among them, so it holds only until the next run.
  taken_.clear();
  if (smoothEdges) Apply(smoothEdges_);
  if (profile.depthOfField) Defocus(*profile.depthOfField, lens, scene);
  if (profile.colorAdjustments) Grade(*profile.colorAdjustments);
  RunFeatures(contents);
  return *picture_;
}

RenderTexture& PostProcessing::GetTemporary() {
  auto free =
      std::ranges::find_if(temporaries_, [&](const auto& t) { return !std::ranges::count(taken_, t.get()); });
  // The textures are held by pointer, so references handed out earlier survive when the vector
  // grows.
  if (free == temporaries_.end()) free = temporaries_.insert(free, std::make_unique<RenderTexture>());
  (*free)->SetSize(picture_->Size());
  return *taken_.emplace_back(free->get());
}

void PostProcessing::Blit(const RenderTexture& from, RenderTexture& to, const Material* material) {
  device_.SetTarget(&to, nullptr);
  device_.DrawFullScreen(material ? *material : copy_, &from);
}

void PostProcessing::Apply(const Material& material) {
  RenderTexture& result = GetTemporary();
  Blit(*picture_, result, &material);
  // The old picture is released only after the blit, so a pass never reads the texture it writes.
  // Releasing the scene itself does nothing, as it was never taken.
  ReleaseTemporary(*std::exchange(picture_, &result));
}

void PostProcessing::Defocus(const DepthOfField& settings, const Lens& lens, RenderTexture& scene) {
  constexpr float kBlurAtFullAperture = 2.5f;
  if (lens.orthographic || !settings.focusDistance) return;
  // An aperture of 5.6 gives about 0.45; anything below 1 counts as 1 and gives the full 2.5.
  const float strength = kBlurAtFullAperture / std::max(settings.aperture.value_or(5.6f), 1.f);
  // Depth comes from the scene, since the picture may already be a temporary.
  defocus_.SetTexture("_DepthTex", scene.Depth());
  defocus_.SetVector("_ClipPlanes", Vec2(lens.nearClip, lens.farClip));
  defocus_.SetVector("_Focus", Vec2(*settings.focusDistance, strength));
  Apply(defocus_);
  Apply(bokeh_);
}

void PostProcessing::Grade(const ColorAdjustments& settings) {
  // The picture is in sRGB, where a stop is about 2^(1/2.2).
  const Vec3 factors(std::exp2(settings.postExposure.value_or(0) / 2.2f),
                     1 + settings.contrast.value_or(0) / 100, 1 + settings.saturation.value_or(0) / 100);
  if (glm::distance(factors, Vec3(1)) < 0.002f) return;
  grade_.SetVector("_Grade", factors);
  Apply(grade_);
}

void PostProcessing::RunFeatures(SceneContents& contents) {
  std::erase_if(contents.features, [](const auto& feature) { return feature.expired(); });
  std::vector<RenderPass*> passes;
  for (const auto& entry : contents.features) {
    if (const auto feature = entry.lock(); feature->active) feature->AddRenderPasses(passes);
  }
  std::ranges::stable_sort(passes, {}, &RenderPass::passEvent);
  for (RenderPass* pass : passes) pass->Execute(*this);
  // Cleanup waits until every pass has run, so what one pass holds on to stays reserved for later
  // ones.
  for (RenderPass* pass : passes) pass->FrameCleanup(*this);
}

}  // namespace Engine
