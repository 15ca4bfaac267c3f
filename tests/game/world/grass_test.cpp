/*
 * Runs the grass compute script on real buffers and reads the results back from the renderer. One
 * set of tests plants a small patch and looks at the vertices the kernel writes. The other builds
 * an island with a settings controller and checks which grass sets, shaders and terrain detail the
 * settings choose. Counts and heights are read only after a frame, as the kernel does its work
 * there.
 */
#include <bit>

#include "engine/geometry/mesh.h"
#include "engine/render/gpu_buffer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/terrain.h"
#include "game/settings/settings_controller.h"
#include "game/world/grass_compute_script.h"
#include "game/world/render_terrain_map.h"
#include "tests/support/world_test.h"

namespace Scripts {
namespace {

class GrassTest : public ProjectTest {
 protected:
  /// 1,000 points in a box of 10 x 2 x 4, all near the camera and in its view.
  GrassComputeScript& Plant() {
    Spawn(R"(return {
      object "Eye" { at = { 0, 3, -16 }, Camera {} },
      object "Walker" { at = { 50, 0, 0 }, ShaderInteractor {} },
      object "Grass" { rotation = 90, MeshRenderer { enabled = false }, GrassPainter {},
        GrassComputeScript { enabled = false, grassPainter = ref ".", windStrength = 0,
          material = Material { shader = "grass" }, computeShader = ComputeProgram { shader = "grass_blades" } } } })");
    MeshData points;
    // The three digits of i become x, y and z, each from 0 to 9. Divided by 9 and scaled they fill
    // the box: i = 999 gives the far corner (10, 2, 4).
    for (int i = 0; i < 1000; ++i) {
      points.AddVertex(Vec3(i % 10, i / 10 % 10, i / 100) / 9.f * Vec3(10, 2, 4), kUp, Vec2(1));
    }
    auto& grass = The<GrassComputeScript>("Grass");
    grass.sourceMesh = The<MeshRenderer>("Grass").mesh = std::make_shared<Mesh>(points);
    // The script is spawned disabled and switched on only now, because it needs its source mesh
    // when it sets up its buffers.
    grass.SetEnabled(true);
    return grass;
  }

  uint32_t VertexCount(const GrassComputeScript& grass) {
    RunFrames(1);
    return renderer.ReadBack(*grass.m_ArgsBuffer)[0];
  }

  // The draw buffer starts with one word for the triangle count, then holds 9 words for each
  // vertex. The second of these is the height, so vertex 2 has its height in word 1 + 18 + 1 = 20.
  double MeanHeight(const GrassComputeScript& grass) {
    const uint32_t count = VertexCount(grass);
    const std::vector<uint32_t> words = renderer.ReadBack(*grass.m_DrawBuffer);
    double sum = 0;
    for (uint32_t vertex = 0; vertex < count; ++vertex)
      sum += std::bit_cast<float>(words[1 + vertex * 9 + 1]);
    return sum / count;
  }

  // The grass is pure red and the patch pure blue, so a picture of the ground can be checked by
  // colour channel.
  Singletons::SettingsController& MakeIsland() {
    Spawn(R"(local island = import "prefabs/island"
      return { object "Settings" { SettingsController {} },
        object "Eye" { at = { 0, 9, -20 }, rotation = { 20, 0, 0 }, Camera {} },
        island.ground "Island" { environment = import("prefabs/environments").sunny_meadow,
          land = TerrainData { size = 64, grass = "#f00", grassLight = "#f00", patch = "#00f",
            { plateau = { 0, 0 }, radius = 24, height = 3 }, { patch = { 12, 12 }, radius = 6 } },
          island.waterfall "Waterfall" {} } })");
    return The<Singletons::SettingsController>("Settings");
  }

  Renderer& renderer = world.Get<Renderer>();
};

TEST_F(GrassTest, TheKernelFillsTheBuffersAfreshInEachFrame) {
  GrassComputeScript& grass = Plant();
  EXPECT_EQ(grass.m_DrawBuffer->Count(), 36000);
  EXPECT_EQ(grass.m_DispatchSize, 16);
  // The box has half sizes (5, 1, 2). The turn by 90 degrees swaps x and z to (2, 1, 5), and a
  // margin of 1 on each side gives (3, 2, 6).
  EXPECT_THAT(grass.bounds.Extents(), IsNear(Vec3(3, 2, 6), 1e-4f));
  EXPECT_EQ(VertexCount(grass), 36000u * 3);
  // The second frame must give the same number; a buffer that was not reset would go on filling
  // up.
  EXPECT_EQ(VertexCount(grass), 36000u * 3);
  EXPECT_EQ(renderer.ReadBack(*grass.m_DrawBuffer)[0], 36000u);

  grass.allowedSegmentsPerBlade = 0;
  // The new segment limit takes effect when the script is set up again, hence off and on. Each
  // point then yields 4 triangles instead of 36.
  grass.SetEnabled(false);
  grass.SetEnabled(true);
  EXPECT_EQ(VertexCount(grass), 4000u * 3);
  world.Find("Eye")->GetTransform().SetPosition({0, 3, -80});
  EXPECT_EQ(VertexCount(grass), 0u) << "beyond the fade";
}

TEST_F(GrassTest, AnInteractorPressesItDownUntilItIsDestroyed) {
  GrassComputeScript& grass = Plant();
  const double upright = MeanHeight(grass);
  // The turned patch covers x from 0 to 4 and z from -10 to 0, so this is its middle. With no
  // wind, only the walker can change the mean height.
  world.Find("Walker")->GetTransform().SetPosition({2, 1, -5});
  EXPECT_LT(MeanHeight(grass), upright - 0.001);
  DestroyNow(world.Find("Walker"));
  EXPECT_NEAR(MeanHeight(grass), upright, 1e-5);
}

TEST_F(GrassTest, QualityChoosesGrassWaterAndTerrainDetail) {
  auto& settings = MakeIsland();
  const auto grassSets = [&] {
    return std::pair(The<GrassComputeScript>("Default").m_Initialized,
                     The<GrassComputeScript>("High").m_Initialized);
  };
  // Neither set is set up while the grass shader is off; quality decides between them only once it
  // is on.
  EXPECT_EQ(grassSets(), std::pair(false, false));
  settings.SetGrassShaderEnabled(true);
  // The row number is the quality index. Each row holds the default set, the high set, the ending
  // of the water shader names and the terrain's pixel error.
  const std::tuple<bool, bool, std::string, float> table[] = {
      {true, false, "_lowest", 50}, {true, false, "_low", 50}, {true, false, "", 1}, {false, true, "", 50}};
  for (int quality = 0; quality < 4; ++quality) {
    const auto& [plain, high, grade, pixelError] = table[quality];
    settings.SetQualityIndex(quality);
    EXPECT_EQ(grassSets(), std::pair(plain, high)) << quality;
    EXPECT_EQ(The<MeshRenderer>("Sea").SharedMaterial()->GetShader().name, "water" + grade);
    EXPECT_EQ(The<MeshRenderer>("Waterfall").SharedMaterial()->GetShader().name, "waterfall" + grade);
    EXPECT_EQ(The<Terrain>("Landscape").pixelError, pixelError);
  }
}

TEST_F(GrassTest, TheMapShowsTheGroundAndSwitchingLeaksNothing) {
  auto& settings = MakeIsland();
  auto& map = The<RenderTerrainMap>("Terrain Map");
  const auto cycle = [&] {
    for (const bool on : {false, true}) {
      map.SetEnabled(on);
      settings.SetGrassShaderEnabled(on);
      world.RunFrame(Time::kStep, true);
    }
    return renderer.ResourceCount();
  };
  // The first cycle gives the baseline; the second has to free as much as it creates. The weak
  // pointer does not keep the old material alive, so it shows whether switching let go of it.
  const int resources = cycle();
  const std::weak_ptr<Material> material = The<GrassComputeScript>("Default").m_InstantiatedMaterial;
  EXPECT_EQ(cycle(), resources);
  EXPECT_TRUE(material.expired());

  const Bitmap picture = renderer.ReadBack(*map.tempTex);
  // Half the picture, 256 pixels, spans the camera size. With a size of 32, 12 units would be 96
  // pixels. The patch at (12, 12) lies right and up, and rows count downwards, hence the minus;
  // the mirrored point below shows plain grass.
  const int offset = static_cast<int>(12 / renderer.Globals().GetFloat("_OrthographicCamSize") * 256);
  EXPECT_GT(picture.At(256 + offset, 256 - offset).b, 0.8f);
  EXPECT_GT(picture.At(256 + offset, 256 + offset).r, 0.8f);
}

}  // namespace
}  // namespace Scripts
