// The components that fit an island's grass, water and terrain to the player's quality setting.
#pragma once

#include "game/core/script.h"

namespace Engine {
class Material;
class MeshRenderer;
class Terrain;
}  // namespace Engine

namespace Scripts {

class GrassComputeScript;

/// Applies the settings when it becomes active, and after each change while it is.
class QualitySwitch : public Component {
 private:
  virtual void Apply() = 0;

  void OnEnable() override;
  void OnDisable() override;
};

namespace Game {

class GrassController : public QualitySwitch {
 public:
  static void Describe(Type<GrassController>& type);

  void UpdateGrassShader();

  std::vector<Ref<GrassComputeScript>> grassListDefault;
  std::vector<Ref<GrassComputeScript>> grassListHigh;

 private:
  void Apply() override { UpdateGrassShader(); }
};

class WaterController : public QualitySwitch {
 public:
  static void Describe(Type<WaterController>& type);

  void UpdateWaterShader();

  std::vector<Ref<MeshRenderer>> waterMeshRenderers;
  std::shared_ptr<Material> waterMaterialDefault, waterMaterialLow, waterMaterialLowest;
  std::vector<Ref<MeshRenderer>> waterfallMeshRenderers;
  std::shared_ptr<Material> waterfallMaterialDefault, waterfallMaterialLow, waterfallMaterialLowest;

 private:
  void Apply() override { UpdateWaterShader(); }
};

}  // namespace Game

namespace Environment {

class TerrainController : public QualitySwitch {
 public:
  void UpdateTerrainSettings();

  Ref<Terrain> terrain;

 private:
  void OnCreate() override;
  void Apply() override { UpdateTerrainSettings(); }
};

class LODController : public QualitySwitch {
 public:
  /// Changes nothing: a renderer picks its own level of detail.
  void UpdateLODSettings() {}

  Ref<MeshRenderer> lodGroup;

 private:
  void OnCreate() override;
  void Apply() override { UpdateLODSettings(); }
};

}  // namespace Environment
}  // namespace Scripts
