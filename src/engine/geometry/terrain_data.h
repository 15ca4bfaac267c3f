#pragma once

#include <mutex>

#include "engine/base/color.h"
#include "engine/geometry/mesh_data.h"
#include "engine/geometry/terrain_feature.h"
#include "engine/scene/asset.h"

namespace Engine {

/// A landscape: a grid of heights centred on its origin, made by laying features onto a flat sea bed.
class TerrainData : public Asset {
 public:
  static void Describe(Type<TerrainData>& type);

  /// The height of the very triangle that is drawn and walked on; outside the grid, that of its border.
  float HeightAt(float x, float z) const;
  Vec3 NormalAt(float x, float z) const;
  /// How far a point lies outside the nearest path or patch; negative inside one.
  float DistanceToPaint(Vec2 point, TerrainFeature::Kind kind) const;
  /// Whether grass grows there: it is above the shore, not steep, and off the paths.
  bool IsTurf(float x, float z) const;

  /// Squares along x and z.
  IVec2 Cells() const { return glm::max(IVec2(glm::round(size / cell)), 1); }
  /// Row by row along x, one more each way than `Cells`.
  const std::vector<float>& Heights() const;
  /// All its triangles.
  const MeshData& Surface() const;
  const Bounds& LocalBounds() const;

  Vec2 size{256};
  float cell = 2;    ///< About how far apart the heights are.
  float floor = -8;  ///< The height before any feature.
  std::vector<TerrainFeature> features;

  float shoreHeight = 1.6f;  ///< Sand reaches up to here.
  Color grass{0.42f, 0.72f, 0.27f};
  Color grassLight{0.62f, 0.82f, 0.32f};
  Color sand{0.98f, 0.89f, 0.66f};
  Color rock{0.72f, 0.63f, 0.55f};
  Color path{0.87f, 0.72f, 0.48f};
  Color patch{0.3f, 0.62f, 0.33f};

 private:
  void OnLoaded() override;
  Vec2 PlaceOf(int column, int row) const { return (Vec2(column, row) / Vec2(Cells()) - 0.5f) * size; }

  // Made on first use; threads may ask at once.
  mutable std::once_flag heightsMade_;
  mutable std::once_flag surfaceMade_;
  mutable std::vector<float> heights_;
  mutable MeshData surface_;
  mutable Bounds bounds_;
};

}  // namespace Engine
