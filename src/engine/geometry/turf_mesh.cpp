#include "engine/base/error.h"
#include "engine/geometry/mesh.h"
#include "engine/geometry/noise.h"
#include "engine/geometry/terrain_data.h"
#include "engine/scene/type.h"

namespace Engine {

/// Points without triangles, in drifts over a terrain's turf: where grass grows. Each point's texture
/// coordinates are its width and height.
class TurfMesh : public Mesh {
 public:
  static void Describe(Type<TurfMesh>& type) {
    type.Field("terrain", &TurfMesh::terrain)
        .Field("spacing", &TurfMesh::spacing)
        .Field("cover", &TurfMesh::cover)
        .Field("bare", &TurfMesh::bare);
  }

  std::shared_ptr<TerrainData> terrain;
  float spacing = 2;
  float cover = 0.6f;      ///< About how much of the turf the drifts take, 0 to 1.
  std::vector<Vec3> bare;  ///< x, z and radius of places to leave out.

 private:
  void OnLoaded() override {
    if (!terrain || spacing < 0.25f) throw Error("turf needs a terrain, and a spacing of 0.25 or more");
  }

  bool Grows(Vec2 place) const {
    const auto covers = [&](Vec3 circle) { return glm::distance(place, Vec2(circle)) < circle.z; };
    return std::ranges::none_of(bare, covers) && terrain->IsTurf(place.x, place.y);
  }

  MeshData Build() const override {
    MeshData mesh;
    const IVec2 count(terrain->size / spacing);
    for (int i = 0; i < count.x * count.y; ++i) {
      const Vec2 jitter(HashToUnit(i, 1), HashToUnit(i, 2));
      const Vec2 place = (Vec2(i % count.x, i / count.x) + jitter) * spacing - terrain->size / 2.f;
      const float lushness = Noise(place / 7.f, 5) * 0.5f + cover - 0.5f + (HashToUnit(i, 3) - 0.5f) * 0.3f;
      if (lushness < 0 || !Grows(place)) continue;
      const float size = std::min(0.65f + lushness * 1.2f, 1.25f), tone = 0.95f + 0.1f * HashToUnit(i, 4);
      mesh.AddVertex({place.x, terrain->HeightAt(place.x, place.y), place.y},
                     terrain->NormalAt(place.x, place.y), {1, size}, {tone, 1, tone, 1});
    }
    return mesh;
  }
};
ENGINE_TYPE(TurfMesh);

}  // namespace Engine
