/*
 * Feeds an object's mesh to the renderer: it is handed over for preparation when the component is
 * switched on, and later collected as an instance with its matrix, world bounds, tint and
 * materials.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/geometry/mesh.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {

ENGINE_TYPE(MeshRenderer);

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Field("mesh", &MeshRenderer::mesh)
      .Field("material", &MeshRenderer::SharedMaterial, &MeshRenderer::SetSharedMaterial)
      .Field("materials", &MeshRenderer::materials)
      .Field("color", &MeshRenderer::color)
      .Field("castShadows", &MeshRenderer::castShadows)
      .Field("drawDistance", &MeshRenderer::drawDistance);
}

void MeshRenderer::OnEnable() {
  Drawable::OnEnable();
  World::Current().Get<Renderer>().Prepare(mesh);
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials.empty()) materials.resize(1);
  materials[0] = std::move(material);
}

// The copy is made again once slot 0 holds something other than the last copy, so a reference kept
// from an earlier call may no longer be the material in use. An empty slot gets a new default
// material.
Material& MeshRenderer::OwnMaterial() {
  const std::shared_ptr<Material> shared = SharedMaterial();
  if (!shared || shared != ownMaterial_) {
    ownMaterial_ = shared ? shared->Copy() : std::make_shared<Material>();
    SetSharedMaterial(ownMaterial_);
  }
  return *ownMaterial_;
}

Bounds MeshRenderer::WorldBounds() const {
  return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(GetTransform().WorldPose().Matrix());
}

void MeshRenderer::CollectMeshes(std::vector<MeshInstance>& instances) {
  if (!mesh) return;
  const Mat4 matrix = GetTransform().WorldPose().Matrix();
  // The instance points at this renderer's mesh and material list, so neither may go away before
  // the instance is drawn.
  instances.push_back({this, mesh.get(), &materials, matrix, mesh->LocalBounds().Transformed(matrix), color,
                       Owner().Layer(), castShadows, drawDistance});
}

void MeshRenderer::ListMeshes(std::vector<const Mesh*>& meshes) const {
  if (mesh) meshes.push_back(mesh.get());
}

}  // namespace Engine
