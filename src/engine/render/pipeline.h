/*
 * Declares the pipeline that owns the device and everything drawn through it, while the scene
 * contents and the mesh preparer belong to the caller and must outlive it.
 */
#pragma once

#include "engine/render/environment.h"
#include "engine/render/post_processing.h"
#include "engine/render/shadows.h"

namespace Engine {

/// The road of one picture: kernels, shadows, cameras into textures, cameras into the window, then
/// post-processing. Each camera draws opaque things, water, the sky, and transparent things.
class Pipeline {
 public:
  Pipeline(SceneContents& contents, MeshPreparer& preparer, const ShaderProperties& globals,
           RenderStats& stats)
      : contents_(contents), preparer_(preparer), device_(globals, stats) {}

  void DrawFrame(const QualityLevel& quality, IVec2 renderSize, IVec2 windowSize);
  void DrawOverlay(const Batch& batch, IVec2 windowSize);
  void DrawPortrait(const SceneObject& subject, RenderTexture& target, Quat angle);
  // Public because reading a buffer back needs this frame's kernels to run early.
  void RunJobs();
  Device& GetDevice() { return device_; }

 private:
  void Collect();
  std::vector<View> LitViews(std::span<Camera* const> cameras) const;
  void DrawTextureCameras(std::span<Camera* const> cameras);
  void DrawWindowCameras(std::span<Camera* const> cameras, bool keepDepth);
  void DrawCamera(const Camera& camera, IVec2 targetSize);
  void DrawView(const View& view);
  void PublishNearestGround(Vec3 eye);
  void DrawSky(const View& view);
  Atmosphere Air() const;
  Variant VariantFor(const Lens& lens) const;

  SceneContents& contents_;
  MeshPreparer& preparer_;
  Device device_;
  // The pass, the shadows and the post-processing take the device by reference on construction, so
  // they must stay declared below it; the shadows need the pass above them too.
  MeshPass pass_{device_};
  Shadows shadows_{device_, pass_};
  PostProcessing post_{device_};
  RenderTexture scene_;
  Material sky_{"sky"};
  // Kept between frames, as a portrait can be drawn before the first one.
  QualityLevel quality_ = kQualityLevels[2];
  std::vector<MeshInstance> instances_;
};

}  // namespace Engine
