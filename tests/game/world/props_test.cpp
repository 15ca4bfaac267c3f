#include "engine/audio/sound_emitter.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "game/core/script.h"
#include "game/world/floating_object.h"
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

// The crate's own tie, as the prefab makes it: a steady pull short of its strength holds, a harder one snaps
// the knot off the crate, which hops with the snap.
TEST_F(PropsTest, TheLashedCrateHoldsAGentlePullAndSnapsFreeOfAHardOne) {
  Spawn(R"(return {
    object "Lawn" { at = { 0, -1, 0 }, layer = "Ground", BoxCollider { size = { 60, 2, 60 } } },
    import("prefabs/props").tied_crate "Tied" { at = { 0, 1.5, 0 } },
  })");
  // As with the player nearby: a crate at rest far from everyone sleeps.
  The<FloatingObject>("Tied/Crate").disableDistance = 1e6f;
  RunFor(1);
  Rigidbody& crate = The<Rigidbody>("Tied/Crate");
  const Ref<FixedJoint> tie = world.Find("Tied/Strand/Knot")->Get<FixedJoint>();
  ASSERT_TRUE(tie && tie->breakForce > 0);
  const auto pull = [&](float newtons, float seconds) {
    for (int step = 0; tie && step < std::lround(seconds / Time::kStep); ++step) {
      crate.AddForce(kRight * newtons);
      RunFrames(1);
    }
  };

  pull(tie->breakForce * 0.5f, 2);
  ASSERT_TRUE(tie) << "half its strength snapped it";
  EXPECT_FALSE(world.Find("Tied/Crate/Snap")->Get<SoundEmitter>()->IsPlaying());

  pull(tie->breakForce * 3, 2);
  EXPECT_FALSE(tie);
  EXPECT_GT(crate.Velocity().y, 4);
  EXPECT_TRUE(world.Find("Tied/Crate/Snap")->Get<SoundEmitter>()->IsPlaying());
}

}  // namespace
}  // namespace Scripts::Environment
