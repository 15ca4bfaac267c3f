/*
 * Makes each nature prefab once and checks that its mesh is finite and of moderate size.
 */
#include "engine/geometry/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using NatureTest = ProjectTest;

TEST_F(NatureTest, EveryPrefabMakesASoundMeshOfModestSize) {
  // The entry "prop" is left out, and "twig" alone is given a point to reach to.
  const SceneObject& all = Spawn(R"(return object "All" { each(import "prefabs/nature", function(make, name)
    return name ~= "prop" and make(name) { to = name == "twig" and { 0, 4, 30 } or nil }
  end) })");
  const auto renderers = all.GetAllInChildren<MeshRenderer>();
  EXPECT_GT(renderers.size(), 30u);
  for (const MeshRenderer* renderer : renderers) {
    SCOPED_TRACE(renderer->Owner().Name());
    const MeshData& data = renderer->mesh->Data();
    EXPECT_THAT(data.TriangleCount(), testing::AllOf(testing::Gt(30u), testing::Lt(6500u)));
    EXPECT_TRUE(std::ranges::all_of(data.positions, [](Vec3 position) { return IsFinite(position); }));
    // A zero normal fails this, and so does one that is not a number, since comparing it with 0.99
    // gives false.
    EXPECT_TRUE(std::ranges::all_of(data.normals, [](Vec3 normal) { return glm::length(normal) > 0.99f; }));
  }
}

}  // namespace
}  // namespace Engine
