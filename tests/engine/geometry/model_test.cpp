/*
 * Builds meshes and terrain from Lua descriptions and checks the resulting triangles rather than
 * any picture. Volume is the main tool: it comes out right only for closed solids whose triangles
 * face outwards. The other tests cover descriptions that must fail while loading, the thread on
 * which a merged mesh lets go of its parts, and terrain heights that must agree with the drawn
 * surface.
 */
#include <thread>

#include "engine/geometry/mesh.h"
#include "engine/geometry/solids.h"
#include "engine/geometry/terrain_data.h"
#include "engine/scene/convert.h"
#include "engine/scene/type_info.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using ModelTest = WorldTest;

/// Positive only when the surface is closed and faces outwards; measured from afar, so that a hole shows.
float Volume(const MeshData& mesh) {
  // Adds up the signed volumes of the tetrahedra from the origin to each triangle. In a closed
  // mesh the shift by 40 cancels out, whereas a missing triangle leaves a large error. Doubles
  // keep the cancelling terms from swamping the result.
  double volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int n) { return glm::dvec3(mesh.positions[mesh.indices[i + n]]) + 40.0; };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return static_cast<float>(volume);
}

TEST_F(ModelTest, MakersGiveClosedSolidsOfTheRightVolumeWithOutwardNormals) {
  // For the rounded box of size 4 with round = 1, the core is 2 * 2 * 2 = 8, the six face slabs
  // are 24, the twelve quarter cylinders 6 pi and the eight corners one sphere. The last box has
  // volume 2 after scaling, doubled by the mirror and tripled by around to 12; its negative scale
  // would turn the triangles inside out if their winding weren't put right.
  const std::pair<const char*, float> cases[] = {
      {"SphereMesh { radius = 2, detail = 10 }", 4 * kPi * 8 / 3},
      {"BoxMesh { size = { 1, 2, 3 }, round = 0 }", 6},
      {"BoxMesh { size = 4, round = 1, steps = 6, cell = 1 }", 8 + 24 + 6 * kPi + 4 * kPi / 3},
      {"CylinderMesh { radius = 1, height = 3, sides = 64 }", 3 * kPi},
      {"CylinderMesh { radius = 1, topRadius = 0, height = 3, sides = 64 }", kPi},
      {"CapsuleMesh { radius = 1, height = 4, sides = 64 }", 2 * kPi + 4 * kPi / 3},
      {"TorusMesh { radius = 3, thickness = 1, sides = 48, steps = 64 }", 6 * kPi * kPi},
      {"LatheMesh { { 0, 0 }, { 2, 0 }, { 2, 1 }, { 0, 1 }, sides = 64 }", 4 * kPi},
      {"TubeMesh { { 0, 0, 0 }, { 9, 0, 0 }, radius = 1, sides = 64 }", 9 * kPi + kPi / 3},
      {"ExtrudedMesh { {0,0}, {0,2}, {1,2}, {1,1}, {2,1}, {2,0}, depth = 0.5, bevel = 0 }", 1.5f},
      {"BoxMesh { round = 0, at = { 5, 0, 0 }, scale = { -2, 1, 1 }, mirror = true, around = 3 }", 12},
  };
  for (const auto& [description, volume] : cases) {
    SCOPED_TRACE(description);
    const auto mesh = Evaluate<std::shared_ptr<Mesh>>(std::string("return ") + description);
    const MeshData& data = mesh->Data();
    // Flat facets lie a little off the curved surface, so the volume may differ by 1.2 percent.
    EXPECT_NEAR(Volume(data), volume, volume * 0.012f);
    for (size_t i = 0; i < data.indices.size(); i += 3) {
      const uint32_t a = data.indices[i], b = data.indices[i + 1], c = data.indices[i + 2];
      const Vec3 facing =
          glm::cross(data.positions[b] - data.positions[a], data.positions[c] - data.positions[a]);
      // Triangle winding and stored normals must agree, and a triangle without area fails as well
      // because its cross product is zero.
      ASSERT_GT(glm::dot(facing, data.normals[a] + data.normals[b] + data.normals[c]), 0);
    }
  }
}

TEST_F(ModelTest, BadDescriptionsAreReportedAtLoad) {
  for (const char* description :
       {"LatheMesh { { 1, 0 } }", "TubeMesh { { 0, 0, 0 }, { 0, 1, 0 }, radius = {} }",
        "SphereMesh { detail = 0 }", "BoxMesh { scale = 0 }", "TerrainData { cell = 0 }",
        "TerrainData { { radius = 3 } }"}) {
    // FailureOf gives an empty string when nothing fails. Data is never asked for here, so the
    // complaint must come from evaluating the description.
    EXPECT_NE(FailureOf([&] { Evaluate<Value>(std::string("return ") + description); }), "") << description;
  }
}

/// Notes the thread that destroys it.
class NotedMesh : public Mesh {
 public:
  // The destructor writes through this reference, so the id has to outlive the mesh. The rock
  // gives the merged mesh some real triangles.
  explicit NotedMesh(std::thread::id& diedOn) : Mesh(MakeRock(0, 2, 4)), diedOn_(diedOn) {}
  ~NotedMesh() override { diedOn_ = std::this_thread::get_id(); }

 private:
  std::thread::id& diedOn_;
};

// Colliders' triangles, for one, are cooked on other threads, and a dying mesh retires handles that the
// main thread reads without a lock.
TEST_F(ModelTest, AMergedMeshBuiltOnAnotherThreadLetsGoOfItsPartsOnTheMainThreadAtTheFramesEnd) {
  std::thread::id diedOn;
  const auto merged = Evaluate<std::shared_ptr<Mesh>>("return MergedMesh {}");
  // The part is a class of this test that no script can name, so it is set through the type
  // information instead.
  merged->GetType().FindMember("parts")->Set(
      *merged, ToValue(std::vector<std::shared_ptr<Mesh>>{std::make_shared<NotedMesh>(diedOn)}));
  // Data is first asked for on the other thread, so that is where the parts are merged. Joining
  // before diedOn is read avoids a race on it.
  std::thread([&] { EXPECT_FALSE(merged->Data().indices.empty()); }).join();
  // A default id stands for no thread, so equality means that the part is still alive.
  EXPECT_EQ(diedOn, std::thread::id()) << "let go of before the frame's end";
  RunFrames(1);
  EXPECT_EQ(diedOn, std::this_thread::get_id());
}

TEST_F(ModelTest, TerrainHeightsFollowTheFeaturesAndLieOnTheTriangles) {
  const auto land = Evaluate<std::shared_ptr<TerrainData>>(R"(return TerrainData { size = { 200, 120 },
    { plateau = { 0, 0 }, radius = 50, height = 3 },
    { hill = { 20, 0 }, radius = 12, height = 6 },
    { pond = { -20, 0 }, radius = 4, height = -1, edge = 4 },
    { plateau = { { -20, 30 }, { 20, 30 } }, radius = 4, height = 3, toHeight = 7, edge = 3 },
    { path = { { 0, -40 }, { 0, -10 } }, radius = 2 } })");
  // The hill adds its 6 to the plateau's 3, whereas the pond sets its own height of -1. Halfway
  // along the sloping plateau the height is midway between 3 and 7. Far outside the terrain the
  // floor answers.
  EXPECT_FLOAT_EQ(land->HeightAt(20, 0), 9);
  EXPECT_FLOAT_EQ(land->HeightAt(-20, 0), -1);
  EXPECT_FLOAT_EQ(land->HeightAt(0, 30), 5);
  EXPECT_FLOAT_EQ(land->HeightAt(5000, 0), land->floor);
  EXPECT_TRUE(land->IsTurf(6, -20));
  // x = 1 lies on the path of radius 2 and x = 6 beside it; the pond is no turf either.
  EXPECT_FALSE(land->IsTurf(1, -20));
  EXPECT_FALSE(land->IsTurf(-20, 0));

  const MeshData& surface = land->Surface();
  for (size_t i = 0; i < surface.indices.size(); i += 3) {
    const auto corner = [&](int n) { return surface.positions[surface.indices[i + n]]; };
    // Positive weights that add up to 1 give a point inside the triangle. Checking there, and not
    // just at corners, fails any height formula that leaves the drawn surface between its
    // vertices.
    const Vec3 inside = corner(0) * 0.2f + corner(1) * 0.3f + corner(2) * 0.5f;
    ASSERT_NEAR(land->HeightAt(inside.x, inside.z), inside.y, 1e-3f);
  }
}

}  // namespace
}  // namespace Engine
