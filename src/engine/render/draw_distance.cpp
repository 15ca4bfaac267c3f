#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace Engine {

/// Limits how far away the meshes below it are drawn, for things made of many small parts.
class DrawDistance : public Component {
 public:
  static void Describe(Type<DrawDistance>& type) { type.Field("reach", &DrawDistance::reach); }

  float reach = 100;  ///< Units. A mesh with a shorter `drawDistance` of its own keeps that.

 private:
  void OnCreate() override {
    for (MeshRenderer* part : Owner().GetAllInChildren<MeshRenderer>(Search::All)) {
      if (part->drawDistance <= 0 || part->drawDistance > reach) part->drawDistance = reach;
    }
  }
};
ENGINE_TYPE(DrawDistance);

}  // namespace Engine
