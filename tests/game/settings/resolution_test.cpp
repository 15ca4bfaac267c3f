#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "game/settings/settings_controller.h"
#include "tests/support/world_test.h"

namespace Scripts {
namespace {

class ResolutionTest : public ProjectTest {
 protected:
  ResolutionTest() { Spawn("return import 'prefabs/managers'"); }

  static Singletons::SettingsController& Settings() { return *Singletons::SettingsController::Instance(); }
  Window& TheWindow() { return world.Get<Window>(); }
  Renderer& TheRenderer() { return world.Get<Renderer>(); }
};

// The render scale draws the world smaller and leaves the window alone; the resolution sizes the window and
// leaves the scale alone, whichever of the two comes last.
TEST_F(ResolutionTest, TheRenderScaleAndTheResolutionKeepToTheirOwnJobs) {
  ASSERT_FALSE(Settings().resolutions.empty());
  const IVec2 chosen = Settings().resolutions.back();
  struct Case {
    int mobileResolution;
    IVec2 scene;
  };
  for (const Case& step : {Case{0, chosen / 2}, Case{1, IVec2(Vec2(chosen) * 0.75f)}, Case{2, chosen}}) {
    SCOPED_TRACE(step.mobileResolution);
    Settings().SetResolutionIndex(static_cast<int>(Settings().resolutions.size()) - 1);
    Settings().SetMobileResolution(step.mobileResolution);
    EXPECT_EQ(TheWindow().Resolution(), chosen);
    EXPECT_EQ(TheRenderer().SceneSize(), step.scene);

    Settings().SetMobileResolution(2 - step.mobileResolution);
    Settings().SetResolutionIndex(static_cast<int>(Settings().resolutions.size()) - 1);
    EXPECT_EQ(TheWindow().Resolution(), chosen);
    EXPECT_EQ(TheRenderer().RenderScale(), 1.0f - 0.25f * static_cast<float>(step.mobileResolution));
  }
}

}  // namespace
}  // namespace Scripts
