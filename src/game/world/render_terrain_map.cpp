/*
 * Renders the ground from above into a texture and publishes it, with the camera's size and
 * position, as global shader properties. Enabling creates the texture; then the bounds, the camera
 * and a single draw follow in that order, as each step uses the one before. With RealTimeDiffuse
 * the camera is switched on again and keeps drawing into the same texture. Disabling withdraws the
 * texture and stops the camera.
 */
#include "game/world/render_terrain_map.h"

#include "engine/geometry/terrain_data.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/terrain.h"
#include "engine/render/texture.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Scripts {
namespace {

constexpr char kDiffuseMap[] = "_TerrainDiffuse";
constexpr float kCameraClearance = 5;

ShaderProperties& Globals() { return World::Current().Get<Renderer>().Globals(); }

}  // namespace

ENGINE_TYPE(RenderTerrainMap);

void RenderTerrainMap::Describe(Type<RenderTerrainMap>& type) {
  type.Field("camToDrawWith", &RenderTerrainMap::camToDrawWith)
      .Field("layer", &RenderTerrainMap::layer)
      .Field("renderers", &RenderTerrainMap::renderers)
      .Field("terrains", &RenderTerrainMap::terrains)
      .Field("resolution", &RenderTerrainMap::resolution)
      .Field("adjustScaling", &RenderTerrainMap::adjustScaling)
      .Field("RealTimeDiffuse", &RenderTerrainMap::RealTimeDiffuse);
}

void RenderTerrainMap::OnEnable() {
  tempTex = std::make_shared<RenderTexture>(IVec2(resolution));
  // OnDisable drops the texture, so a component that is switched on again needs a new picture
  // drawn into the new one.
  OnStart();
}

void RenderTerrainMap::OnStart() {
  GetBounds();
  SetUpCam();
  DrawDiffuseMap();
}

void RenderTerrainMap::OnLateFrame() {
  if (RealTimeDiffuse) UpdateTex();
}

void RenderTerrainMap::OnDisable() {
  // The global texture is cleared only if it is still this one, so a map that something else has
  // published since stays in place.
  if (Globals().GetTexture(kDiffuseMap) == tempTex) Globals().SetTexture(kDiffuseMap, nullptr);
  if (camToDrawWith) {
    camToDrawWith->SetEnabled(false);
    camToDrawWith->targetTexture = nullptr;
  }
  tempTex = nullptr;
}

void RenderTerrainMap::GetBounds() {
  // The box starts as a point at the object's own position, so it includes that position, and with
  // both lists empty it has no size.
  bounds = {GetTransform().Position(), GetTransform().Position()};
  for (const auto& renderer : renderers) {
    if (renderer) bounds.Enclose(renderer->WorldBounds());
  }
  for (const auto& terrain : terrains) {
    if (terrain && terrain->data) bounds.Enclose(terrain->data->LocalBounds());
  }
}

void RenderTerrainMap::SetUpCam() {
  if (!camToDrawWith) camToDrawWith = Owner().GetInChildren<Engine::Camera>();
  camToDrawWith->cullingMask = layer;
  // The size comes from the box's full diagonal, height included. A box of 30 by 0 by 40 has a
  // diagonal of 50, and with the default scaling of 2.5 the size is 20. A larger adjustScaling
  // narrows the view; it must not be 0.
  camToDrawWith->orthographicSize = glm::length(bounds.Size()) / adjustScaling;
  Transform& camera = camToDrawWith->GetTransform();
  camera.SetParent(&GetTransform());
  // Half the height above the centre is the top of the box, and the clearance is added to that.
  // For ground between 0 and 12 the camera stands at 6 + 6 + 5 = 17.
  camera.SetPosition(bounds.Center() + kUp * (bounds.Extents().y + kCameraClearance));
}

void RenderTerrainMap::DrawDiffuseMap() { DrawToMap(kDiffuseMap); }

void RenderTerrainMap::DrawToMap(std::string_view target) {
  camToDrawWith->targetTexture = tempTex;
  Globals().SetFloat("_OrthographicCamSize", camToDrawWith->orthographicSize);
  Globals().SetVector("_OrthographicCamPos", camToDrawWith->GetTransform().Position());
  camToDrawWith->RenderOnce();
  Globals().SetTexture(target, tempTex);
  // One picture is enough here, so the camera is kept from drawing in later frames; UpdateTex
  // enables it again if the map is to stay live.
  camToDrawWith->SetEnabled(false);
}

void RenderTerrainMap::UpdateTex() {
  camToDrawWith->targetTexture = tempTex;
  camToDrawWith->SetEnabled(true);
  Globals().SetTexture(kDiffuseMap, tempTex);
}

}  // namespace Scripts
