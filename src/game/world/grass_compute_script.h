#pragma once

#include "engine/geometry/bounds.h"
#include "game/core/script.h"

namespace Engine {
class Camera;
class ComputeProgram;
class GpuBuffer;
class Material;
class Mesh;
}  // namespace Engine

namespace Scripts {

class GrassPainter;
class ShaderInteractor;

/// Grows grass on the GPU in each frame, from the points of the mesh on its object, and draws it in one call.
class GrassComputeScript : public Component {
 public:
  struct SourceVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;  ///< The tuft's width and height.
    Vec3 color;
  };
  static constexpr int SOURCE_VERT_STRIDE = 44;
  static constexpr int DRAW_STRIDE = 108;
  static constexpr int INDIRECT_ARGS_STRIDE = 16;
  static constexpr std::array<int, 4> argsBufferReset{0, 1, 0, 0};

  static void Describe(Type<GrassComputeScript>& type);

  /// The world box around a box in its object's space.
  Bounds TransformBounds(const Bounds& boundsOS) const;

  Ref<GrassPainter> grassPainter;
  std::shared_ptr<Mesh> sourceMesh;
  std::shared_ptr<Material> material;
  std::shared_ptr<ComputeProgram> computeShader;
  int allowedBladesPerVertex = 4;
  int allowedSegmentsPerBlade = 5;
  float grassRandomHeight = 0.25f;
  float bladeRadius = 0.2f;
  float bladeForwardAmount = 0.38f;
  float bladeCurveAmount = 2;
  float bottomWidth = 0.1f;
  /// In steps of 0.025, so that the sway goes on without a seam when the shaders' clock wraps.
  float windSpeed = 10;
  float windStrength = 0.05f;
  float affectRadius = 1.5f;
  float affectStrength = 1;
  float minFadeDistance = 40;
  float maxFadeDistance = 60;
  bool FadeInEditor = false;  ///< For editing tools; the game always fades.
  Color topTint{1, 1, 1, 1};
  Color bottomTint{0, 0, 1, 1};
  bool castShadow = false;

  std::vector<Ref<ShaderInteractor>> interactors;  ///< Those that were active when it was enabled.
  Ref<Engine::Camera> m_MainCamera;
  bool m_Initialized = false;
  std::shared_ptr<GpuBuffer> m_SourceVertBuffer;
  std::shared_ptr<GpuBuffer> m_DrawBuffer;
  std::shared_ptr<GpuBuffer> m_ArgsBuffer;
  std::shared_ptr<ComputeProgram> m_InstantiatedComputeShader;
  std::shared_ptr<Material> m_InstantiatedMaterial;
  int m_IdGrassKernel = 0;
  int m_DispatchSize = 0;
  Bounds m_LocalBounds;
  Bounds bounds;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  void CreateBuffers();
  /// Hands over what stays the same while it runs.
  void SetGrassDataBase();
  /// Hands over what changes from frame to frame.
  void SetGrassDataUpdate();
};

}  // namespace Scripts
