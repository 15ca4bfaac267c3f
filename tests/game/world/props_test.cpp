#include "game/core/script.h"
#include "tests/support/world_test.h"

namespace Scripts::Environment {
namespace {

using PropsTest = ProjectTest;

constexpr float kStakeTop = 4.2f;  // Where the silk leaves the stake, above its foot.

// Wherever the lashed crate is put, its stake stands on the ground beside it and the silk leaves the stake's
// top: on level ground, on a rock under the stake alone, on a slope, and with the crate put in too high or
// too low.
TEST_F(PropsTest, TheLashedCratesStakeStandsOnTheGroundWhereverTheCrateIsPut) {
  struct Case {
    std::string name;
    std::string ground;
    float crateHeight;
    float groundAtStake;
  };
  const std::string lawn =
      "object 'Lawn' { at = { 0, -1, 0 }, layer = 'Ground', BoxCollider { size = { 60, 2, 60 } } },";
  // Rising by 12 degrees towards the stake, which stands 3.5 to the crate's left.
  const std::string slope =
      "object 'Slope' { rotation = { 0, 0, -12 }, "
      "  object 'Face' { at = { 0, -1, 0 }, layer = 'Ground', BoxCollider { size = { 60, 2, 60 } } } },";
  const std::vector<Case> cases = {
      {"level", lawn, 1.5f, 0},
      {"on a rock",
       lawn + "object 'Rock' { at = { -3.5, 0.4, 0 }, layer = 'Ground', BoxCollider { size = 2 } },", 1.5f,
       1.4f},
      {"too high", lawn, 2.9f, 0},
      {"too low", lawn, 0.6f, 0},
      {"on a slope", slope, 1.5f, 3.5f * std::tan(glm::radians(12.0f))},
  };
  for (const auto& [name, ground, crateHeight, groundAtStake] : cases) {
    SceneObject& yard = Spawn(fmt::format(R"(
      return object "Yard" {{
        {}
        import("prefabs/props").tied_crate "Tied" {{ at = {{ 0, {}, 0 }} }},
      }})",
                                          ground, crateHeight));
    RunFrames(1);
    const Vec3 foot = world.Find("Yard/Tied/Stake")->GetTransform().Position();
    EXPECT_NEAR(foot.y, groundAtStake, 1e-3f) << name;
    EXPECT_THAT(world.Find("Yard/Tied/Strand/Hitch")->GetTransform().Position(),
                IsNear(foot + kUp * kStakeTop, 1e-3f))
        << name;
    DestroyNow(&yard);
  }
}

}  // namespace
}  // namespace Scripts::Environment
