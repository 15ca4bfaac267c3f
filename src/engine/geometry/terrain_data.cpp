/*
 * Lays a list of features onto a flat floor to get a grid of heights, then answers questions about
 * height, slope and turf from that grid and builds the triangles to draw. The grid and the mesh
 * are each made on first use inside const methods, behind a once flag, and then kept, so later
 * changes to the fields do not reach them. Building the mesh asks for normals, which ask for
 * heights, so the two need separate flags: waiting on a flag from within its own call would never
 * end.
 */
#include "engine/geometry/terrain_data.h"

#include "engine/base/error.h"
#include "engine/scene/type.h"

namespace Engine {

ENGINE_TYPE(TerrainData);

void TerrainData::Describe(Type<TerrainData>& type) {
  type.Field("size", &TerrainData::size)
      .Field("cell", &TerrainData::cell)
      .Field("floor", &TerrainData::floor)
      .Field("features", &TerrainData::features)
      .ListField("features")
      .Field("shoreHeight", &TerrainData::shoreHeight)
      .Field("grass", &TerrainData::grass)
      .Field("grassLight", &TerrainData::grassLight)
      .Field("sand", &TerrainData::sand)
      .Field("rock", &TerrainData::rock)
      .Field("path", &TerrainData::path)
      .Field("patch", &TerrainData::patch)
      .Operation("HeightAt", &TerrainData::HeightAt)
      .Operation("NormalAt", &TerrainData::NormalAt)
      .Operation("IsTurf", &TerrainData::IsTurf);
}

void TerrainData::OnLoaded() {
  // `cell` is tested first, so the division never sees 0.
  if (cell <= 0 || std::min(size.x, size.y) <= 0 || std::max(size.x, size.y) / cell > 1024) {
    throw Error("a terrain needs a size of 1 to 1024 cells each way");
  }
  // A feature that names no stroke has no points, and measuring a distance to it would mean
  // nothing.
  if (!std::ranges::all_of(features, &TerrainFeature::IsPlaced)) {
    throw Error("each feature must be a hill, plateau, pond, path or patch");
  }
}

const std::vector<float>& TerrainData::Heights() const {
  std::call_once(heightsMade_, [this] {
    for (int row = 0; row <= Cells().y; ++row) {
      for (int column = 0; column <= Cells().x; ++column) {
        const Vec2 place = PlaceOf(column, row);
        float height = floor;
        // Each feature works on the height left by the one before, so order counts: a plateau
        // after a hill levels it, a hill after a plateau stands on it.
        for (const TerrainFeature& feature : features) height = feature.Shape(place, height);
        heights_.push_back(height);
      }
    }
    const auto [low, high] = std::ranges::minmax(heights_);
    bounds_ = {{-size.x / 2, low, -size.y / 2}, {size.x / 2, high, size.y / 2}};
  });
  return heights_;
}

const Bounds& TerrainData::LocalBounds() const {
  // Called for its side effect: the bounds are set together with the heights.
  Heights();
  return bounds_;
}

float TerrainData::HeightAt(float x, float z) const {
  const IVec2 cells = Cells();
  // Maps the centred position to grid units and holds it at the border. With size 256 and cell 2,
  // x = 0 gives 64 of 128.
  const Vec2 place = glm::clamp(Vec2(x, z) / size + 0.5f, 0.f, 1.f) * Vec2(cells);
  // On the far border `place` is 128, but the last square is 127; the clamp picks that one with
  // `t` at 1.
  const IVec2 square = glm::clamp(IVec2(place), IVec2(0), cells - 1);
  const Vec2 t = place - Vec2(square);
  const float* near = &Heights()[square.y * (cells.x + 1) + square.x];
  const float* far = near + cells.x + 1;
  // The square is split from `near[0]` to `far[1]`, and this split has to agree with the triangles
  // of `Surface`.
  return t.x > t.y ? near[0] + (near[1] - near[0]) * t.x + (far[1] - near[1]) * t.y
                   : near[0] + (far[0] - near[0]) * t.y + (far[1] - far[0]) * t.x;
}

Vec3 TerrainData::NormalAt(float x, float z) const {
  // Compares the heights one cell to either side. Ground that rises 1 per unit along x, with cell
  // 2, gives (-4, 4, 0), so y is about 0.71 and `IsTurf` finds it too steep.
  return glm::normalize(Vec3(HeightAt(x - cell, z) - HeightAt(x + cell, z), 2 * cell,
                             HeightAt(x, z - cell) - HeightAt(x, z + cell)));
}

float TerrainData::DistanceToPaint(Vec2 point, TerrainFeature::Kind kind) const {
  // Also the answer when nothing is near: 8 means 8 or more.
  float nearest = 8;
  for (const TerrainFeature& feature : features) {
    if (feature.GetKind() == kind) nearest = std::min(nearest, feature.Outside(point));
  }
  return nearest;
}

bool TerrainData::IsTurf(float x, float z) const {
  return HeightAt(x, z) > shoreHeight + 0.3f && NormalAt(x, z).y > 0.85f &&
         DistanceToPaint({x, z}, TerrainFeature::Kind::Path) > 0.6f;
}

const MeshData& TerrainData::Surface() const {
  std::call_once(surfaceMade_, [this] {
    const uint32_t stride = Cells().x + 1;
    for (int row = 0; row <= Cells().y; ++row) {
      for (int column = 0; column <= Cells().x; ++column) {
        const Vec2 place = PlaceOf(column, row);
        const uint32_t at = surface_.AddVertex({place.x, Heights()[row * stride + column], place.y},
                                               NormalAt(place.x, place.y));
        // Joins this vertex to three already added, hence the skipped first row and column. With a
        // stride of 129, vertex 130 closes the quad 0, 129, 130, 1.
        if (column > 0 && row > 0) surface_.AddQuad(at - stride - 1, at - 1, at, at - stride);
      }
    }
  });
  return surface_;
}

}  // namespace Engine
