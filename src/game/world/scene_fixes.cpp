// Small components that set one detail of a scene right. No code refers to them.
#include "engine/physics/colliders.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "game/core/script.h"

namespace Scripts {

/// Undoes the scale of its evenly scaled parents.
class UniformScale : public Component {
 public:
  static void Describe(Type<UniformScale>& type) {
    type.Operation("PerformScaling", &UniformScale::PerformScaling);
  }

  void PerformScaling() {
    Transform& self = GetTransform();
    self.SetLocalScale(Vec3(1));
    if (self.Scale().x != 0) self.SetLocalScale(Vec3(1 / self.Scale().x));
  }

 private:
  void OnStart() override { PerformScaling(); }
};
ENGINE_TYPE(UniformScale);

/// Replaces its object's mesh collider with one of the mesh that the object shows.
class ResetMeshCollider : public Component {
  void OnStart() override {
    DestroyNow(Owner().Get<MeshCollider>());
    const MeshRenderer* shown = Owner().Get<MeshRenderer>();
    Owner().Add<MeshCollider>([&](MeshCollider& collider) { collider.mesh = shown ? shown->mesh : nullptr; });
  }
};
ENGINE_TYPE(ResetMeshCollider);

/// Keeps bark in a tree's first material slot, and leaves in its second.
class TreeMaterialFixer : public Component {
 public:
  static void Describe(Type<TreeMaterialFixer>& type) {
    type.Field("meshRenderer", &TreeMaterialFixer::meshRenderer)
        .Field("treeBarkMaterial", &TreeMaterialFixer::treeBarkMaterial)
        .Field("treeLeavesMaterial", &TreeMaterialFixer::treeLeavesMaterial);
  }

  Ref<MeshRenderer> meshRenderer;
  std::shared_ptr<Material> treeBarkMaterial;
  std::shared_ptr<Material> treeLeavesMaterial;

 private:
  void OnFrame() override {
    auto& slots = meshRenderer->materials;
    if (slots.size() == 1) slots = {treeBarkMaterial};
    if (slots.size() == 2) slots = {treeBarkMaterial, treeLeavesMaterial};
  }
};
ENGINE_TYPE(TreeMaterialFixer);

/// Makes the sun in the sky follow its object as it turns.
class ProceduralSkyboxLightDirection : public Component {
  void OnFrame() override {
    World::Current().Get<Renderer>().Globals().SetVector("_SunDirection", GetTransform().Forward());
  }
};
ENGINE_TYPE(ProceduralSkyboxLightDirection);

/// Marks an object as a prop.
class PropMarker : public Component {};
ENGINE_TYPE(PropMarker);

}  // namespace Scripts
