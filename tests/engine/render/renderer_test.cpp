/*
 * Spawns scenes from script text, draws them with the real renderer, and judges the result by the
 * colour of chosen pixels or by the renderer's counts of calls, clears, triangles and resources. A
 * point in the world is turned into a pixel by the camera itself, so a test names what it looks at
 * and not where that falls in the picture. Pictures are made on request: running frames moves the
 * world on, and a capture then draws its present state. Counts are read after a capture, and where
 * two are compared, the scene changes in between.
 */
#include "engine/render/renderer.h"

#include "engine/render/batch.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_levels.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer_feature.h"
#include "engine/render/texture.h"
#include "engine/render/volume.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

const Vec3 kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0};

// Drops the alpha, so the tests that care about transparency read the bitmap directly.
Vec3 ColorAt(const Bitmap& picture, Vec2 pixel) { return picture.At(pixel.x, pixel.y).ToVec4(); }

class RendererTest : public WorldTest {
 protected:
  // The renderer reference is declared further down but is bound before this body runs. Starting
  // from a fixed quality keeps the tests that don't set one independent of any default.
  RendererTest() { renderer.SetQuality(1); }

  /// A camera that shows plain colours on black, and a red ball above and to the right of its axis.
  Camera& ShowBall() {
    Spawn(R"(return {
      object "Eye" { at = { 0, 0, -10 }, Camera { lit = false, background = "Color", backgroundColor = "#000" } },
      object "Ball" { at = { 4, 3, 0 }, MeshRenderer { mesh = SphereMesh { radius = 1, color = "#f00" } } } })");
    return The<Camera>("Eye");
  }
  // Draws a new picture on each call, so a change made just before is in it. It needs a main
  // camera, and the counts read afterwards belong to this picture.
  Vec3 Seen(Vec3 point) { return ColorAt(renderer.Capture(), Camera::Main()->WorldToScreen(point)); }

  Renderer& renderer = world.Get<Renderer>();
  const Vec3 ball{4, 3, 0};
};

TEST_F(RendererTest, ThingsAppearWhereTheCameraSaysAtEveryQuality) {
  Camera& camera = ShowBall();
  // Half the picture's height, 360 pixels, spans 10 * tan 30° = 5.77 units at the ball's depth of
  // 10, so a unit is about 62.4 pixels. The ball is expected near (889, 173), since y grows
  // downward on the screen.
  const float pixelsPerUnit = 360 / (10 * std::tan(30 * kDegToRad));
  const Vec3 screen = camera.WorldToScreen(ball);
  EXPECT_THAT(screen, IsNear(Vec3(640 + 4 * pixelsPerUnit, 360 - 3 * pixelsPerUnit, 10), 0.01f));
  // The eye is √(4² + 3² + 10²) = √125 from the ball, so the ray through its pixel must reach it
  // at that length.
  EXPECT_THAT(camera.ScreenToRay(screen).At(std::sqrt(125.f)), IsNear(ball, 0.001f));
  RunFrames(3);
  EXPECT_EQ(renderer.ResourceCount(), 0) << "undrawn frames need no GPU";

  for (int quality = 0; quality < 4; ++quality) {
    renderer.SetQuality(quality);
    // Quality 1 also tries an orthographic camera and quality 2 a viewport over a quarter of the
    // picture. The other rounds set both back.
    camera.orthographic = quality == 1;
    camera.viewport = quality == 2 ? Vec4(0.5f, 0.5f, 0.5f, 0.5f) : Vec4(0, 0, 1, 1);
    EXPECT_EQ(Seen(ball), kRed) << quality;
    EXPECT_EQ(Seen({4, -3, 0}), kBlack) << quality;
  }
  camera.cullingMask = LayerMask::Of(1);
  EXPECT_EQ(Seen(ball), kBlack);
}

TEST_F(RendererTest, LikeThingsShareACallAndTheGpuForgetsTheDead) {
  ShowBall();
  renderer.Capture();
  const int calls = renderer.Stats().drawCalls;
  // The threads stand 0.001 apart from x -5 to about -3, and all share one mesh and one material.
  // That is what lets 2000 of them fit into two more calls.
  SceneObject& threads = Spawn(R"(local thread, silk = BoxMesh { round = 0 }, Material { color = "#00f" }
    return object "Threads" { each(2000, function(i)
      return object "Thread" { at = { i / 1000 - 5, 0, 0 }, MeshRenderer { mesh = thread, material = silk } }
    end) })");
  EXPECT_EQ(Seen({-4, 0, 0}), kBlue);
  EXPECT_LE(renderer.Stats().drawCalls, calls + 2);

  const int resources = renderer.ResourceCount();
  MeshRenderer& last = *threads.GetAllInChildren<MeshRenderer>().back();
  last.GetTransform().SetPosition({0, -3, 0});
  // The copy has the same contents but is another mesh, and the material becomes the thread's own
  // as well. The thread must turn green alone while the rest stay blue.
  last.mesh = std::make_shared<Mesh>(last.mesh->Data());
  last.OwnMaterial().SetMainColor({0, 1, 0});
  EXPECT_EQ(Seen({0, -3, 0}), kGreen);
  EXPECT_EQ(Seen({-4, 0, 0}), kBlue);

  DestroyNow(&threads);
  RunFrames(1);
  renderer.Capture();
  // The count returns to what it was before the last thread got its own mesh, so whatever was made
  // for the copy doesn't outlive it.
  EXPECT_EQ(renderer.ResourceCount(), resources);
}

TEST_F(RendererTest, AShadowFollowsAThingThatStoodStillAtFirst) {
  Spawn(R"(return {
    object "Sun" { rotation = { 90, 0, 0 }, Environment {} },
    object "Eye" { at = { 0, 6, -22 }, rotation = { 15, 0, 0 }, Camera {} },
    object "Floor" { at = { 0, -0.5, 0 }, MeshRenderer { mesh = BoxMesh { size = { 60, 1, 60 } } } },
    object "Roof" { at = { -6, 9, 0 }, MeshRenderer { mesh = BoxMesh { size = { 5, 1, 5 } } } } })");
  // The sun shines straight down, so the roof's shadow lies right below it. Lit floor has a red of
  // 0.8 or more.
  const auto isShaded = [&](float x) { return Seen({x, 0, 0}).r < 0.8f; };
  EXPECT_TRUE(isShaded(-6));
  EXPECT_FALSE(isShaded(6));
  // Two pictures have been taken with the roof in one place, so a shadow kept from them would
  // still lie at x -6 and be missing at 6. The same goes for the shadow of the destroyed roof
  // below.
  world.Find("Roof")->GetTransform().SetPosition({6, 9, 0});
  EXPECT_FALSE(isShaded(-6));
  EXPECT_TRUE(isShaded(6));
  DestroyNow(world.Find("Roof"));
  EXPECT_FALSE(isShaded(6));
}

TEST_F(RendererTest, ACameraClearsDepthOnlyWhereSomethingWasDrawnBefore) {
  // The eye sees a near red box over the sky; the top camera sees only a green one behind it.
  Spawn(R"(return {
    object "Eye" { at = { 0, 0, -10 }, Camera { lit = false } },
    object "Near" { at = { 0, 0, -5 }, MeshRenderer { mesh = BoxMesh { color = "#f00" } } },
    object "Top" { at = { 0, 0, -10 }, Camera { depth = 1, lit = false, background = "Nothing" } },
    object "Far" { MeshRenderer { mesh = BoxMesh { size = { 0.5, 0.5, 0.5 }, color = "#0f0" } } } })");
  The<Camera>("Eye").cullingMask = ~LayerMask::Of(1);
  // With an empty mask the top camera draws nothing, which gives the number of clears to compare
  // with.
  The<Camera>("Top").cullingMask = LayerMask{0};
  world.Find("Far")->SetLayer(1);
  const auto clears = [&] {
    renderer.Capture();
    return renderer.Stats().clears;
  };
  clears();  // The first frame also draws the shadows of what stands still.
  const int alone = clears();
  EXPECT_EQ(Seen({0, 0, -5}), kRed);
  // Both cameras stand in the same place, so the green box lies right behind the red one. It can
  // show only if the red box's depth is gone by then, and that costs the one extra clear.
  The<Camera>("Top").cullingMask = LayerMask::Of(1);
  EXPECT_EQ(Seen({0, 0, -5}), kGreen) << "the top camera's own depth must be cleared";
  EXPECT_EQ(clears(), alone + 1);
  // The eye's sky is drawn on the picture that the frame began by clearing, which holds nothing yet.
  The<Camera>("Eye").background = Background::Color;
  // The plain colour needs a clear of its own, on top of the one for the top camera's depth.
  EXPECT_EQ(clears(), alone + 2);
}

TEST_F(RendererTest, ThingsCastShadowsOnlyWhereTheyMayBeSeen) {
  // The sun shines from behind the eye and to its right, so a ball beside it casts ahead and to the left.
  Spawn(R"(return {
    object "Sun" { rotation = { 45, -45, 0 }, Environment {} },
    object "Eye" { at = { 0, 4, -10 }, rotation = { 20, 0, 0 }, Camera {} },
    object "Floor" { at = { 0, -0.5, 0 }, MeshRenderer { mesh = BoxMesh { size = { 60, 1, 60 } } } } })");
  Spawn(R"(return object "Ball" { at = { 20, 3, -10 }, MeshRenderer { mesh = SphereMesh { radius = 1 } } })");
  renderer.Capture();
  const int withBall = renderer.Stats().triangles;
  DestroyNow(world.Find("Ball"));
  renderer.Capture();
  // The ball is level with the eye and far to its side, outside the picture, so the triangles it
  // adds can only be those drawn for its shadow.
  const int without = renderer.Stats().triangles;
  EXPECT_GT(withBall, without) << "its shadow falls into the picture";

  // Behind the eye and left of it, where the sun carries its shadow further left: none reaches the picture.
  Spawn(R"(return object "Ball" { at = { -3, 3, -20 }, MeshRenderer { mesh = SphereMesh { radius = 1 } } })");
  renderer.Capture();
  EXPECT_EQ(renderer.Stats().triangles, without);
}

TEST_F(RendererTest, PlantsThinAwayRightBeforeTheCameraAndStillCastShadows) {
  // Green plants half a unit, 2.7 and 20 units ahead, and a red rock as near as the nearest.
  Camera& camera = ShowBall();
  // A plant's offset and scale grow with its depth, so all three look equally large: 0.2 / tan 30°
  // * 360, or about 125 pixels across. The 32-pixel square measured below thus fits well inside.
  Spawn(
      R"(local leafy, leaf = Material { shader = "foliage", fade = 4 }, BoxMesh { size = { 1, 1, 0.01 }, color = "#0f0" }
    local function plant(x, depth) return object "Plant" { at = { x * depth, 0, depth - 10 }, scale = depth / 5,
      MeshRenderer { mesh = leaf, material = leafy } } end
    return { plant(-0.6, 0.5), plant(0, 2.7), plant(1, 20),
      object "Rock" { at = { 0, -0.2, -9.5 }, scale = 0.1, MeshRenderer { mesh = BoxMesh { size = { 1, 1, 0.01 }, color = "#f00" } } } })");
  // The share of a square of pixels that shows the plant, and whether every 4 x 4 block shows as much.
  const auto shown = [&](const Bitmap& picture, Vec3 point, int channel) {
    // Rounds down to a multiple of 4 and steps back 16, which gives a square of 32 pixels around
    // the point whose blocks line up with a 4 x 4 dither pattern. Pixel 643, for example, gives
    // 640 and then 624. Without the rounding a block could straddle two patterns.
    const IVec2 corner = IVec2(Vec2(camera.WorldToScreen(point))) / 4 * 4 - 16;
    int count = 0, fewest = 16, most = 0;
    for (int block = 0; block < 64; ++block) {
      int inBlock = 0;
      for (int pixel = 0; pixel < 16; ++pixel) {
        const IVec2 at = corner + IVec2(block % 8, block / 8) * 4 + IVec2(pixel % 4, pixel / 4);
        inBlock += ColorAt(picture, Vec2(at))[channel] > 0.5f;
      }
      count += inBlock;
      fewest = std::min(fewest, inBlock);
      most = std::max(most, inBlock);
    }
    // The square has 64 blocks of 16 pixels, 1024 in all. The dither counts as even if no two
    // blocks differ by more than one pixel.
    return std::pair(count / 1024.f, most - fewest <= 1);
  };
  for (int quality = 0; quality < 4; ++quality) {
    renderer.SetQuality(quality);
    const Bitmap picture = renderer.Capture();
    EXPECT_EQ(shown(picture, {-0.3f, 0, -9.5f}, 1).first, 0) << "at the near plane, " << quality;
    // At a depth of 2.7, with a fade of 4, about 512 of the 1024 pixels should be left, give or
    // take 71.
    const auto [half, even] = shown(picture, {0, 0, -7.3f}, 1);
    EXPECT_NEAR(half, 0.5f, 0.07f) << quality;
    EXPECT_TRUE(even) << "dithered evenly, " << quality;
    EXPECT_EQ(shown(picture, {20, 0, 10}, 1).first, 1) << "far off, " << quality;
    EXPECT_EQ(shown(picture, {0, -0.2f, -9.5f}, 0).first, 1) << "a rock doesn't fade, " << quality;
  }

  // Looking down through a faded leaf, its shadow still falls on the floor.
  DestroyNow(&camera.Owner());
  Spawn(R"(return {
    object "Sun" { rotation = { 90, 0, 0 }, Environment {} },
    object "Eye" { at = { 0, 10, 0 }, rotation = { 90, 0, 0 }, Camera {} },
    object "Floor" { at = { 0, -0.5, 0 }, MeshRenderer { mesh = BoxMesh { size = { 60, 1, 60 } } } },
    object "Leaf" { at = { 0, 9.5, 0 }, MeshRenderer { mesh = BoxMesh { size = { 3, 0.05, 3 }, color = "#0f0" },
                                                       material = Material { shader = "foliage" } } } })");
  renderer.SetQuality(1);
  EXPECT_LT(Seen({0, 0, 0}).r, 0.8f) << "in the leaf's shadow";
  // The leaf reaches 1.5 units each way under a vertical sun, so a point at 3 is clear of its
  // shadow.
  EXPECT_GT(Seen({3, 0, 3}).r, 0.8f) << "in the sun";
}

TEST_F(RendererTest, VolumesGradeAndBlurThePictureByPriority) {
  ShowBall();
  Spawn(R"(return {
    object "Photo" { Volume { priority = 1, profile = VolumeProfile { colorAdjustments = {}, depthOfField = {} } } },
    object "Settings" { Volume { profile = VolumeProfile { colorAdjustments = { postExposure = -2.2 } } } } })");
  VolumeProfile& photo = *The<Volume>("Photo").profile;
  // The photo volume has the higher priority, but its empty adjustments set nothing, so the
  // exposure below it counts. An exposure of -2.2 leaves 2^-2.2 of the light, which a display
  // curve of 2.2 shows as 2^-1, or half.
  EXPECT_THAT(Seen(ball), IsNear(kRed / 2.f, 0.01f));
  // A zero that is set does count: it overrides the lower volume's exposure, so the grey is the
  // full 0.299 that red weighs in brightness.
  photo.colorAdjustments = {0, 0, -100};
  EXPECT_THAT(Seen(ball), IsNear(Vec3(0.299f), 0.01f));
  // Halving the contrast pulls each channel halfway to 0.5: 1 becomes 0.75 and 0 becomes 0.25.
  photo.colorAdjustments = {0, -50, 0};
  EXPECT_THAT(Seen(ball), IsNear(Vec3(0.75f, 0.25f, 0.25f), 0.01f));

  photo.colorAdjustments = {0, 0, 0};
  const auto blurredPixels = [&](float focusDistance) {
    photo.depthOfField = {focusDistance, 1};
    const Bitmap picture = renderer.Capture();
    const int row = static_cast<int>(Camera::Main()->WorldToScreen(ball).y);
    int count = 0;
    // Counts the pixels on the ball's row with a red between 0.1 and 0.9, which are neither ball
    // nor background but the soft edge between them. In focus, at the ball's depth of 10, its two
    // edges may have three each.
    for (int x = 0; x < picture.size.x; ++x) count += std::abs(picture.At(x, row).r - 0.5f) < 0.4f;
    return count;
  };
  EXPECT_LE(blurredPixels(10), 6);
  EXPECT_GE(blurredPixels(1), 20);
}

TEST_F(RendererTest, AFeatureFiltersTheSceneButNotTheOverlay) {
  struct Darken : RendererFeature, RenderPass {
    // The feature is its own pass and hands out a bare pointer to itself, so it must stay alive
    // for as long as the renderer may run it.
    void AddRenderPasses(std::vector<RenderPass*>& passes) override { passes.push_back(this); }
    void Execute(PassContext& context) override {
      Material grade("grade");
      grade.SetVector("_Grade", Vec3(0.5f, 1, 1));
      // A picture can't be read while it is being drawn into, so the graded copy goes to a
      // temporary texture and is then copied back unchanged.
      RenderTexture& temporary = context.GetTemporary();
      context.Blit(context.Picture(), temporary, &grade);
      context.Blit(temporary, context.Picture());
    }
  };
  const Camera& camera = ShowBall();
  const auto feature = std::make_shared<Darken>();
  renderer.AddFeature(feature);
  renderer.AddOverlay(&renderer, 0, [](Batch& batch) {
    const Color green{0, 1, 0};
    // The quad is 99 pixels high but the scissor ends at 40, so row 38 is green and row 42 shows
    // the background.
    batch.AddQuad({{{{0, 0, 0}, {}, green},
                    {{99, 0, 0}, {}, green},
                    {{99, 99, 0}, {}, green},
                    {{0, 99, 0}, {}, green}}},
                  {.scissor = Vec4(0, 0, 99, 40)});
  });
  const Bitmap picture = renderer.Capture();
  EXPECT_THAT(ColorAt(picture, camera.WorldToScreen(ball)), IsNear(kRed / 2.f, 0.01f));
  EXPECT_EQ(ColorAt(picture, {50, 38}), kGreen);
  EXPECT_EQ(ColorAt(picture, {50, 42}), kBlack);
  feature->active = false;
  EXPECT_EQ(Seen(ball), kRed);
}

TEST_F(RendererTest, TexturesAreDrawnIntoTopRowFirst) {
  Camera& camera = ShowBall();
  const auto target = camera.targetTexture = std::make_shared<RenderTexture>(IVec2(128, 64));
  // A disabled camera isn't drawn by itself. RenderOnce asks for a single picture, which the next
  // capture makes.
  camera.SetEnabled(false);
  camera.RenderOnce();
  renderer.Capture();
  // The ball is above the axis, near row 15 of 64. If the bottom row came first it would be near
  // row 48, and this pixel would be black.
  EXPECT_EQ(ColorAt(renderer.ReadBack(*target), camera.WorldToScreen(ball)), kRed);

  const SceneObject& hat = Spawn(R"(return object "Hat" { active = false, MeshRenderer { mesh = MergedMesh {
    SphereMesh { color = "#f00", glow = 1, at = { 0, 1, 0 } }, SphereMesh { color = "#00f", glow = 1 } } } })");
  // The hat is inactive, so it appears in no scene, yet its portrait must show it: red above, blue
  // below, and nothing at all in the background.
  renderer.DrawPortrait(hat, *target, kNoRotation);
  const Bitmap portrait = renderer.ReadBack(*target);
  EXPECT_EQ(ColorAt(portrait, {64, 16}), kRed);
  EXPECT_EQ(ColorAt(portrait, {64, 48}), kBlue);
  EXPECT_EQ(portrait.At(5, 32).a, 0);
}

TEST_F(RendererTest, LinesAndParticlesShowUnlessSomethingHidesThem) {
  ShowBall();
  Spawn(R"(return {
    object "Line" { LineRenderer { points = { { -9, 4.5, 5 }, { 9, 4.5, 5 } }, width = 0.5, color = "#0f0" } },
    object "Puff" { ParticleSystem { burst = 3, duration = 0.1, lifetime = 1, speed = 0, gravity = 8,
                                     colors = { "#00f" } } } })");
  EXPECT_GT(Seen({0, 4.5f, 5}).g, 0.95f);
  // The line passes right behind the ball: seen from the eye, its height of 4.5 at a distance of
  // 15 falls on 3 at the ball's distance of 10.
  EXPECT_EQ(Seen(ball), kRed);

  auto& puff = The<ParticleSystem>("Puff");
  puff.Play();
  // With no speed of their own, the particles fall 8 / 2 * 0.52² = 1.08, which covers the point at
  // -1. The second run ends at 1.12 s, just after the burst's 0.1 s and the lifetime of 1 s are
  // over.
  RunFor(0.52f);
  EXPECT_EQ(puff.ParticleCount(), 3);
  EXPECT_EQ(Seen({0, -1, 0}), kBlue) << "half of g t^2";
  RunFor(0.6f);
  EXPECT_FALSE(puff.IsPlaying());
}

TEST_F(RendererTest, EveryShaderCompiles) {
  ShowBall();
  MeshRenderer& renderedBall = The<MeshRenderer>("Ball");
  The<Camera>("Eye").lit = true;
  for (const char* shader : {"toon", "foliage", "mossy", "glass", "unlit", "terrain", "water", "water_low",
                             "water_lowest", "waterfall", "waterfall_low", "waterfall_lowest"}) {
    // The ball has to be drawn with the shader, since setting its name alone would not show that
    // it works on the GPU.
    renderedBall.OwnMaterial().SetShader(shader);
    renderer.Capture();
  }
  EXPECT_NE(FailureOf([] { Material("no_such_shader"); }), "");
  // A name with a path in it is refused, although it ends in that of a shader used above.
  EXPECT_NE(FailureOf([] { Material("../shaders/toon"); }), "");
}

TEST_F(RendererTest, SimplifyingSavesTrianglesButKeepsThinParts) {
  const auto mesh =
      Evaluate<std::shared_ptr<Mesh>>(R"(return MergedMesh { SphereMesh { radius = 4, detail = 8 },
    TubeMesh { { 0, 0, 4 }, { 0, 0, 14 }, radius = { 0, 2, 0 }, flat = 0.01, steps = 12, slot = 1 } })");
  const MeshLevels levels(*mesh);
  const MeshLevels::Level& coarse = levels.Within(1);
  EXPECT_LT(coarse.slots.at(0).count * 4, levels.Within(0).slots[0].count);
  // Starts as a point in the middle of the leaf, so its size comes from the vertices that the
  // coarse level still uses. The full leaf is 4 wide and 10 long.
  Bounds leaf{{0, 0, 9}, {0, 0, 9}};
  for (size_t i = 0; i < coarse.slots.at(1).count; ++i) {
    leaf.Enclose(mesh->Data().positions[levels.indices[coarse.slots[1].first + i]]);
  }
  EXPECT_GT(leaf.Size().x, 3);
  EXPECT_GT(leaf.Size().z, 8);
}

TEST_F(RendererTest, PicturesArePaintedFromFigures) {
  const auto picture = Evaluate<std::shared_ptr<Texture>>(R"(return Picture { size = 100, border = 0.1,
    { box = { 0, 0 }, radius = 0.6, color = "#f00" },
    { polygon = { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 1 } }, color = "#00f", inside = true } })");
  // The picture's middle is pixel 50 and a unit is 50 pixels, so the disc has a radius of 30 and
  // its white border ends at 35. Pixel (82, 40) is about 34 from the middle and (90, 40) about 41.
  // The polygon covers the first of them too, but is kept inside the disc.
  const Bitmap painted{picture->Size(), picture->Pixels()};
  EXPECT_EQ(painted.At(40, 60), (Color{1, 0, 0, 1}));
  EXPECT_EQ(painted.At(60, 40), (Color{0, 0, 1, 1}));
  EXPECT_EQ(painted.At(82, 40), (Color{1, 1, 1, 1}));
  EXPECT_EQ(painted.At(90, 40).a, 0);
}

}  // namespace
}  // namespace Engine
