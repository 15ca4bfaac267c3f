#pragma once

#include <span>

#include "engine/render/batch.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/resources.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace Engine {

struct InstanceData {
  std::array<Vec4, 3> rows;  ///< Of its local-to-world matrix.
  Color tint;
};

/// Every way the renderer draws. Textures are drawn upside down, so that their first row is the top one.
class Device {
 public:
  Device(const ShaderProperties& globals, RenderStats& stats);
  ~Device();

  /// Either may be null. With `samples` above 1, drawing reaches them only at `Resolve`.
  void SetTarget(const Texture* color, const Texture* depth, int samples = 1);
  void Resolve(const Texture& color, const Texture* depth);
  void SetWindowTarget(IVec2 size);
  /// Also limits clearing.
  void SetViewport(IVec2 corner, IVec2 size);
  /// Keeps drawing and clearing within these pixels, until the next viewport is set.
  void Confine(IVec2 corner, IVec2 size);
  /// Clears depth, and with a colour, the picture.
  void Clear(std::optional<Color> color);
  /// For the draws that follow.
  void SetView(const View& view, Variant variant);

  /// False for a material whose shader is broken.
  /// `far`: the material is drawn only so far from the camera that a shader with a far one may draw as that.
  bool Use(const Material& material, const Texture* mainTexture = nullptr, bool far = false);
  void SetInstances(std::span<const InstanceData> instances);
  /// With the material in use.
  void DrawMesh(const Resources::Entry& mesh, MeshLevels::Range indices, MeshLevels::Range instances,
                bool mirrored);
  void DrawBatch(const Batch& batch, const Mat4& toClip, bool onTop);
  void DrawIndirect(const IndirectDraw& draw);
  void DrawFullScreen(const Material& material, const Texture* picture = nullptr);
  void Dispatch(const ComputeJob& job);
  /// Stretches it over the window, which stays the target.
  void Show(const Texture& picture, IVec2 windowSize);

  /// The target's pixels.
  Bitmap ReadTarget();
  std::vector<uint32_t> Read(const GpuBuffer& buffer);
  void Finish() { glFinish(); }

  Resources resources;
  ShaderProperties frame;  ///< What the renderer itself tells the shaders.

 private:
  void DescribeVertices();
  void Attach(GLenum role, const Texture* color, const Texture* depth);
  void SetState(const Shader& shader);
  void SetScissor(const std::optional<Vec4>& area);
  void Count(size_t indices);

  const ShaderProperties& globals_;
  RenderStats& stats_;
  std::map<std::pair<const Shader*, int>, Program> programs_;
  std::map<std::pair<const Shader*, int>, Program> kernels_;
  Texture white_;
  Material sprite_{"sprite"};
  Variant variant_ = Variant::Plain;
  IVec2 targetSize_{0};
  bool targetIsWindow_ = false;
  bool confined_ = false;      ///< Drawing and clearing keep within a part of the target.
  bool depthIsClear_ = false;  ///< All of the target's depth was cleared, and nothing drawn since.
  bool inSoftware_;
  size_t unsentTriangles_ = 0;

  GLuint meshLayout_, batchLayout_, emptyLayout_;
  GLuint instanceBuffer_, batchVertices_, batchIndices_;
  GLuint framebuffer_, sampledFramebuffer_, sampledColor_, sampledDepth_;
  IVec2 sampledSize_{0};
};

/// The view's matrix as textures are drawn with it.
Mat4 ClipMatrix(const View& view);

}  // namespace Engine
