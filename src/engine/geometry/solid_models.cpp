// The model makers for simple solids. All are centred on their origin.
#include "engine/base/main_thread.h"
#include "engine/geometry/model.h"
#include "engine/geometry/solids.h"
#include "engine/scene/type.h"

namespace Engine {

class SphereMesh : public Model {
 public:
  static void Describe(Type<SphereMesh>& type) {
    type.Inherit<Model>().Field("radius", &SphereMesh::radius).Field("detail", &SphereMesh::detail);
  }

  float radius = 0.5f;
  int detail = 4;  ///< It has 20 x detail^2 triangles.

 private:
  void OnLoaded() override {
    Model::OnLoaded();
    Require("radius", radius, 1e-4f, 1e5f);
    Require("detail", detail, 1, 32);
  }
  MeshData Shape() const override {
    MeshData mesh = MakeGeodesic(detail);
    for (Vec3& position : mesh.positions) position *= radius;
    return mesh;
  }
};
ENGINE_TYPE(SphereMesh);

class BoxMesh : public Model {
 public:
  static void Describe(Type<BoxMesh>& type) {
    type.Inherit<Model>()
        .Field("size", &BoxMesh::size)
        .Field("round", &BoxMesh::round)
        .Field("steps", &BoxMesh::steps)
        .Field("cell", &BoxMesh::cell);
  }

  Vec3 size{1};
  std::optional<float> round;  ///< Radius of the edges; a tenth of the shortest side unless given.
  int steps = 1;               ///< Facets on each side of an edge.
  float cell = 0;              ///< Divides the faces this finely, for bumps and mottle.

 private:
  void OnLoaded() override {
    Model::OnLoaded();
    Require("size", Shortest(), 1e-4f, 1e5f);
    Require("steps", steps, 1, 8);
  }
  float Shortest() const { return std::min({size.x, size.y, size.z}); }
  MeshData Shape() const override { return MakeBox(size, round.value_or(Shortest() / 10), steps, cell); }
};
ENGINE_TYPE(BoxMesh);

class RockMesh : public Model {
 public:
  static void Describe(Type<RockMesh>& type) {
    type.Inherit<Model>()
        .Field("size", &RockMesh::size)
        .Field("detail", &RockMesh::detail)
        .Field("sharpness", &RockMesh::sharpness);
  }

  Vec3 size{1};
  int detail = 5;
  float sharpness = 14;  ///< 4 is a pebble, 30 freshly broken.

 private:
  void OnLoaded() override {
    Model::OnLoaded();
    Require("detail", detail, 1, 32);
    Require("sharpness", sharpness, 2, 64);
  }
  MeshData Shape() const override {
    MeshData mesh = MakeRock(seed, detail, sharpness);
    mesh.Apply(Pose{.scale = size * 0.5f}.Matrix());
    return mesh;
  }
};
ENGINE_TYPE(RockMesh);

/// Lies in x, z and faces up.
class PlaneMesh : public Model {
 public:
  static void Describe(Type<PlaneMesh>& type) {
    type.Inherit<Model>().Field("size", &PlaneMesh::size).Field("divisions", &PlaneMesh::divisions);
  }

  Vec2 size{1};
  int divisions = 1;

 private:
  void OnLoaded() override {
    Model::OnLoaded();
    Require("divisions", divisions, 1, 256);
  }
  MeshData Shape() const override { return MakePlane(size, divisions); }
};
ENGINE_TYPE(PlaneMesh);

/// An outline in x, y with thickness along z.
class ExtrudedMesh : public Model {
 public:
  static void Describe(Type<ExtrudedMesh>& type) {
    type.Inherit<Model>()
        .Field("outline", &ExtrudedMesh::outline)
        .ListField("outline")
        .Field("depth", &ExtrudedMesh::depth)
        .Field("bevel", &ExtrudedMesh::bevel)
        .Field("smooth", &ExtrudedMesh::smooth);
  }

  std::vector<Vec2> outline;
  float depth = 0.2f;
  float bevel = 0.05f;
  int smooth = 0;  ///< How often the outline's corners are cut.

 private:
  void OnLoaded() override {
    Model::OnLoaded();
    Require("points of the outline", outline.size(), 3, 512);
    Require("depth", depth, 1e-4f, 1e5f);
    Require("smooth", smooth, 0, 4);
  }
  MeshData Shape() const override { return MakeExtrusion(RoundCorners(outline, smooth), depth, bevel); }
};
ENGINE_TYPE(ExtrudedMesh);

/// Its parts as one mesh. With a single part it is that part, placed or coloured anew.
class MergedMesh : public Model {
 public:
  static void Describe(Type<MergedMesh>& type) {
    type.Inherit<Model>().Field("parts", &MergedMesh::parts).ListField("parts");
  }

  mutable std::vector<std::shared_ptr<Mesh>> parts;  ///< Let go of once they are merged.

 private:
  MeshData Shape() const override {
    std::vector<std::shared_ptr<Mesh>> merged = std::exchange(parts, {});
    // Room for all of them first, so that the lists grow once.
    MeshData mesh;
    size_t vertices = 0, indices = 0;
    for (const auto& part : merged) {
      if (!part) continue;
      vertices += part->Data().positions.size();
      indices += part->Data().indices.size();
    }
    mesh.Reserve(vertices, indices);
    for (const auto& part : merged) {
      if (part) mesh.Append(part->Data());
    }
    // Merging may happen on a worker, where a part that only this mesh held must not die.
    for (std::shared_ptr<Mesh>& part : merged) ReleaseOnMainThread(std::move(part));
    return mesh;
  }
};
ENGINE_TYPE(MergedMesh);

}  // namespace Engine
