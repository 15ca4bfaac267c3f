#pragma once

#include "engine/geometry/bounds.h"
#include "game/core/script.h"

namespace Engine {
class Camera;
class MeshRenderer;
class RenderTexture;
class Terrain;
}  // namespace Engine

namespace Scripts {

/// Photographs the ground from above into the global texture "_TerrainDiffuse", which colours the grass.
class RenderTerrainMap : public Component {
 public:
  static void Describe(Type<RenderTerrainMap>& type);

  void GetBounds();
  void SetUpCam();
  void DrawDiffuseMap();
  /// Draws once, and publishes the picture as the global texture `target`.
  void DrawToMap(std::string_view target);
  /// Keeps the camera running, so that the map follows changes.
  void UpdateTex();

  Ref<Engine::Camera> camToDrawWith;  ///< The first one below it unless given.
  LayerMask layer;
  std::vector<Ref<MeshRenderer>> renderers;
  std::vector<Ref<Terrain>> terrains;
  int resolution = 512;
  float adjustScaling = 2.5f;
  bool RealTimeDiffuse = false;

  std::shared_ptr<RenderTexture> tempTex;
  Bounds bounds;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnLateFrame() override;
  void OnDisable() override;
};

}  // namespace Scripts
