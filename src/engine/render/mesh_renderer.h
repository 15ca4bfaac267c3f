#pragma once

#include "engine/render/drawable.h"

namespace Engine {

/// Shows a mesh. Without a material it has the toon look in the mesh's own colours.
class MeshRenderer : public Drawable {
 public:
  static void Describe(Type<MeshRenderer>& type);

  /// Slot 0.
  std::shared_ptr<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials[0]; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  /// Slot 0 as a copy that no other renderer has, made on first use.
  Material& OwnMaterial();

  Bounds WorldBounds() const;
  void CollectMeshes(std::vector<MeshInstance>& instances) override;
  void ListMeshes(std::vector<const Mesh*>& meshes) const override;

  std::shared_ptr<Mesh> mesh;
  std::vector<std::shared_ptr<Material>> materials;  ///< By slot; the last serves further slots.
  Color color;  ///< Multiplies the colours, and unlike a material of its own costs no draw call.
  bool castShadows = true;
  float drawDistance = 0;  ///< It is hidden from further away; 0 for no limit.

 private:
  /// Hands the mesh over to be made ready for drawing meanwhile.
  void OnEnable() override;

  std::shared_ptr<Material> ownMaterial_;
};

}  // namespace Engine
