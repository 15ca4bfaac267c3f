#pragma once

#include <memory>
#include <vector>

#include "game/core/script.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Scripts::Spider {

/// Gives a posed display spider its fixed colours.
class ThumbnailSpider : public Component {
 public:
  static void Describe(Type<ThumbnailSpider>& type);

  void SetBodyColor();
  void SetLegColor();
  void SetJointColor();

  std::vector<Ref<MeshRenderer>> bodies;
  std::shared_ptr<Material> bodyMaterial;
  std::vector<Ref<MeshRenderer>> legs;
  std::shared_ptr<Material> legMaterial;
  std::vector<Ref<MeshRenderer>> joints;
  std::shared_ptr<Material> jointMaterial;

 private:
  void OnStart() override;
};

/// Holds a display spider's foot above the place where it should stand.
class ThumbnailLegController : public Component {
 public:
  static void Describe(Type<ThumbnailLegController>& type);

  Ref<Transform> target;
  Ref<Transform> targetLocal;
  float tipHeight = 0.5f;
  Ref<Transform> tipTarget;

 private:
  void OnFrame() override;
};

}  // namespace Scripts::Spider
