#pragma once

#include <optional>

#include "engine/render/drawable.h"

namespace Engine {

class ShaderProperties;
class TerrainData;
class Texture;

/// Shows a landscape at its object's position, which should be neither turned nor scaled.
class Terrain : public Drawable {
 public:
  static void Describe(Type<Terrain>& type);

  /// In the world.
  float HeightAt(float x, float z) const;
  void CollectMeshes(std::vector<MeshInstance>& instances) override;
  /// Tells water how deep it is.
  void PublishHeights(ShaderProperties& globals) const;

  std::shared_ptr<TerrainData> data;
  float pixelError = 1;  ///< How many pixels distant ground may be off; lower is finer.

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Prepare();

  std::shared_ptr<TerrainData> prepared_;
  std::vector<std::shared_ptr<Mesh>> chunks_;
  std::optional<std::vector<std::shared_ptr<Mesh>>> seaBed_;  ///< Only for a camera below the sea.
  std::vector<std::shared_ptr<Material>> materials_;
  std::shared_ptr<Texture> heights_;
};

}  // namespace Engine
