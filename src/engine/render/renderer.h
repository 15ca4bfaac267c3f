#pragma once

#include <functional>

#include "engine/render/bitmap.h"
#include "engine/render/mesh_preparer.h"
#include "engine/render/quality.h"
#include "engine/render/scene_contents.h"
#include "engine/render/shader_properties.h"
#include "engine/scene/service.h"

namespace Engine {

class Batch;
class Pipeline;
class SceneObject;
class Window;

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;  ///< Without those of indirect draws.
  int clears = 0;
};

/// Draws the world in `Phase::Draw` and the overlays in `Phase::Overlay`. Until a frame is drawn it
/// touches no GPU.
class Renderer : public Service {
 public:
  static void Describe(Type<Renderer>& type);

  Renderer();
  ~Renderer() override;

  /// An index into `kQualityLevels`.
  int Quality() const { return quality_; }
  /// An index outside the levels takes the nearest one.
  void SetQuality(int index);

  /// The share of the window's drawing size at which the world is drawn, then stretched over the window; the
  /// overlays are drawn at the window's own size. Kept between 0.1 and 1.
  float RenderScale() const { return renderScale_; }
  void SetRenderScale(float scale);
  /// In pixels: what the world is drawn at.
  IVec2 SceneSize() const;

  /// Values for every shader whose material doesn't set them.
  ShaderProperties& Globals() { return globals_; }

  /// `fill` is called in each drawn frame until its owner dies, from the lowest `order` to the highest.
  /// Its triangles lie on top of the finished picture, in window pixels from the top left.
  void AddOverlay(Object* owner, int order, std::function<void(Batch&)> fill);
  /// It counts for as long as someone else keeps it alive.
  void AddFeature(const std::shared_ptr<RendererFeature>& feature);

  /// Runs a kernel before this frame is drawn; not at all if it isn't.
  void Dispatch(std::shared_ptr<ComputeProgram> program, int kernel, int groups);
  /// For every camera, in this frame.
  void DrawIndirect(IndirectDraw draw);

  /// Draws the meshes on and below `subject`, which may be inactive or a template, so that they fill
  /// `target` on a clear ground, seen by a camera turned by `angle`. It draws at once: call it from an
  /// overlay or `Drawable::CollectMeshes`, and keep the picture.
  void DrawPortrait(const SceneObject& subject, RenderTexture& target, Quat angle = FromEuler({15, 150, 0}));

  /// Draws the world as it is and reads the window back.
  Bitmap Capture();
  void Screenshot(const std::string& file) { Capture().WritePng(file); }
  Bitmap ReadBack(const RenderTexture& texture);
  /// Runs this frame's kernels and waits for the result, an append buffer's counter included.
  std::vector<uint32_t> ReadBack(const GpuBuffer& buffer);
  /// Waits until the GPU has drawn everything.
  void Finish();
  /// Of the last drawn frame.
  const RenderStats& Stats() const { return stats_; }
  /// Meshes, textures and buffers now on the GPU.
  int ResourceCount() const;

  /// A shared material with nothing set.
  const Material& PlainMaterial(std::string_view shader);
  /// A white disc.
  const Texture& Dot();
  SceneContents& Contents() { return contents_; }
  /// Starts making a mesh ready for drawing, once drawing has begun: a world that never draws, such as a
  /// test's, wants no levels of detail.
  void Prepare(const std::shared_ptr<const Mesh>& mesh);

 private:
  struct Overlay {
    Ref<Object> owner;
    int order;
    std::function<void(Batch&)> fill;
  };

  Pipeline& GetPipeline();
  void BeginFrame();
  void DrawOverlays();

  Window& window_;
  int quality_ = 2;
  float renderScale_ = 1;
  ShaderProperties globals_;
  SceneContents contents_;
  MeshPreparer preparer_;
  RenderStats stats_;
  std::vector<Overlay> overlays_;
  std::map<std::string, std::unique_ptr<Material>, std::less<>> plainMaterials_;
  std::unique_ptr<Texture> dot_;
  std::unique_ptr<Batch> overlayBatch_;
  std::unique_ptr<Pipeline> pipeline_;
  Bitmap* capture_ = nullptr;
};

}  // namespace Engine
