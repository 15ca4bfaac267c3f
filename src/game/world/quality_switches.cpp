/*
 * Keeps grass, water and terrain in step with the player's quality index. The shared base listens
 * to the settings while a component is active and calls Apply, which each derived class overrides
 * with its own update. An update works from the current settings alone and remembers nothing of
 * the previous ones, so it can run at any time and any number of times.
 */
#include "game/world/quality_switches.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/terrain.h"
#include "engine/scene/type.h"
#include "game/settings/settings_controller.h"
#include "game/world/grass_compute_script.h"

namespace Scripts {

using Singletons::SettingsController;

void QualitySwitch::OnEnable() {
  const auto settings = SettingsController::Instance();
  // Without a settings controller nothing is subscribed or applied, and the component keeps the
  // state it was given in the scene.
  if (!settings) return;
  settings->OnSettingsUpdated.Add(this, &QualitySwitch::Apply);
  // The signal reports only later changes, so the present settings are applied by hand.
  Apply();
}

void QualitySwitch::OnDisable() {
  // The controller is looked up again because it may be gone by now, and then there is nothing to
  // unsubscribe from.
  if (const auto settings = SettingsController::Instance()) settings->OnSettingsUpdated.Remove(this);
}

namespace Game {

ENGINE_TYPE(GrassController);

void GrassController::Describe(Type<GrassController>& type) {
  type.Field("grassListDefault", &GrassController::grassListDefault)
      .Field("grassListHigh", &GrassController::grassListHigh);
}

// At most one list is on. Index 2 enables the default list and disables the high one, and index 3
// does the reverse. If the grass shader is turned off in the settings, both lists are disabled
// whatever the index.
void GrassController::UpdateGrassShader() {
  const auto settings = SettingsController::Instance();
  const auto switchAll = [&](const std::vector<Ref<GrassComputeScript>>& list, bool on) {
    for (const auto& grass : list) {
      if (grass) grass->SetEnabled(on && settings->GrassShaderEnabled());
    }
  };
  switchAll(grassListDefault, settings->QualityIndex() <= 2);
  switchAll(grassListHigh, settings->QualityIndex() == 3);
}

ENGINE_TYPE(WaterController);

void WaterController::Describe(Type<WaterController>& type) {
  type.Field("waterMeshRenderers", &WaterController::waterMeshRenderers)
      .Field("waterMaterialDefault", &WaterController::waterMaterialDefault)
      .Field("waterMaterialLow", &WaterController::waterMaterialLow)
      .Field("waterMaterialLowest", &WaterController::waterMaterialLowest)
      .Field("waterfallMeshRenderers", &WaterController::waterfallMeshRenderers)
      .Field("waterfallMaterialDefault", &WaterController::waterfallMaterialDefault)
      .Field("waterfallMaterialLow", &WaterController::waterfallMaterialLow)
      .Field("waterfallMaterialLowest", &WaterController::waterfallMaterialLowest);
}

void WaterController::UpdateWaterShader() {
  // The grade is an index into arrays of three materials, so it must stay within 0 to 2. A quality
  // index of 3 becomes 2 and uses the default material, as 2 itself does.
  const int grade = std::clamp(SettingsController::Instance()->QualityIndex(), 0, 2);
  const auto assign = [&](const std::vector<Ref<MeshRenderer>>& renderers,
                          const std::array<std::shared_ptr<Material>, 3>& grades) {
    for (const auto& renderer : renderers) {
      if (renderer) renderer->SetSharedMaterial(grades[grade]);
    }
  };
  // The order matters: lowest, low, default match the grades 0, 1 and 2.
  assign(waterMeshRenderers, {waterMaterialLowest, waterMaterialLow, waterMaterialDefault});
  assign(waterfallMeshRenderers, {waterfallMaterialLowest, waterfallMaterialLow, waterfallMaterialDefault});
}

}  // namespace Game

namespace Environment {

ENGINE_TYPE(TerrainController);

// On an object without a Terrain this stays null, and UpdateTerrainSettings then does nothing.
void TerrainController::OnCreate() { terrain = Owner().Get<Terrain>(); }

void TerrainController::UpdateTerrainSettings() {
  if (terrain) terrain->pixelError = SettingsController::Instance()->QualityIndex() == 2 ? 1 : 50;
}

ENGINE_TYPE(LODController);

void LODController::OnCreate() { lodGroup = Owner().Get<MeshRenderer>(); }

}  // namespace Environment
}  // namespace Scripts
