#pragma once

#include <memory>
#include <vector>

#include "engine/render/view.h"
#include "engine/scene/object.h"

namespace Engine {

class Camera;
class ComputeProgram;
class Drawable;
class Enclosure;
class Environment;
class GpuBuffer;
class Material;
class RendererFeature;
class RenderTexture;
class Terrain;
class Volume;

/// Triangles that a shader fetches for itself, as many as a GPU buffer says.
struct IndirectDraw {
  std::shared_ptr<Material> material;
  std::shared_ptr<GpuBuffer> arguments;  ///< Vertex count, instance count, first vertex, 0.
  Bounds bounds;                         ///< In the world.
  int layer = 0;
  bool castsShadow = false;
};

struct ComputeJob {
  std::shared_ptr<ComputeProgram> program;
  int kernel;
  int groups;
};

struct RenderRequest {
  View view;
  Ref<RenderTexture> target;
};

/// Everything there is to draw. The components of this folder enter themselves while they run.
struct SceneContents {
  /// That of the environment that counts, or a pleasant one.
  Quat SunRotation() const;

  std::vector<Camera*> cameras;
  std::vector<Drawable*> drawables;
  std::vector<Terrain*> terrains;
  std::vector<Enclosure*> enclosures;
  std::vector<Environment*> environments;
  std::vector<Volume*> volumes;
  std::vector<std::weak_ptr<RendererFeature>> features;
  std::vector<RenderRequest> requests;
  std::vector<ComputeJob> jobs;             ///< Of this frame, not yet run.
  std::vector<IndirectDraw> indirectDraws;  ///< Of this frame.
  uint64_t nextSeed = 1;
};

}  // namespace Engine
