/*
 * Checks the moving parts of puzzles: switches, doors, a rope gate, floats, wind and small scene
 * fixes. Each test spawns its object from Lua, changes a pose, a speed or a switch, lets frames or
 * seconds pass and reads the result. Switches and doors work together through Activator: a switch
 * raises its change event, and a door weighs up its activators when one arrives.
 */
#include "engine/audio/sound_emitter.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/floating_object.h"
#include "game/world/rope.h"
#include "game/world/sliding_door.h"
#include "game/world/switches.h"
#include "tests/support/world_test.h"

namespace Scripts::Puzzles {
namespace {

using PuzzlesTest = ProjectTest;
using DoorState = SlidingDoor::DoorState;

TEST_F(PuzzlesTest, SwitchesChangeOnlyOutsideTheirBand) {
  struct Case {
    std::string component;
    std::function<void(Transform&, float)> pose;
    std::vector<std::pair<float, bool>> steps;
  };
  // Each switch turns on at one limit and off at another, and keeps its state in between. The
  // steps enter that band from both sides: for the rotation lever 350 counts as -10, it turns on
  // past 30, stays on at -29, turns off below -30 and is still off at 29.
  const std::vector<Case> cases = {
      {"RotationLever { lever = ref 'Part' }",
       [](Transform& part, float angle) {
         part.SetLocalEulerAngles({0, 0, angle});
       },
       {{350, false}, {29.9f, false}, {30.1f, true}, {-29, true}, {-30.1f, false}, {29, false}}},
      {"TranslationLever { lever = ref 'Part' }",
       [](Transform& part, float z) {
         part.SetLocalPosition({0, 0, z});
       },
       {{5.8f, false}, {5.81f, true}, {5.5f, true}, {5.49f, false}, {5.7f, false}}},
      {"WeightButton { button = ref 'Part' }",
       [](Transform& part, float y) {
         part.SetLocalPosition({0, y, 0});
       },
       {{-0.12f, false}, {-0.16f, true}, {-0.12f, true}, {-0.09f, false}}},
  };
  for (const auto& [component, pose, steps] : cases) {
    SceneObject& object = Spawn("return object 'Switch' { " + component + ", object 'Part' {} }");
    RunFrames(1);
    int changes = 0;
    object.Get<Activator>()->StateChangedEvent.Add(&object, [&] { ++changes; });
    for (const auto& [value, on] : steps) {
      pose(*object.GetTransform().FindChild("Part"), value);
      RunFrames(2);
      EXPECT_EQ(object.Get<Activator>()->Activated(), on) << component << " at " << value;
    }
    // Each list of steps turns the switch on once and off once, so steps within the band must
    // raise no event.
    EXPECT_EQ(changes, 2) << component;
    // The handler holds a reference to the counter of this round, so the object has to go before
    // the counter does.
    DestroyNow(&object);
  }
}

TEST_F(PuzzlesTest, LeverCreaksUntilItHasRestedAWhile) {
  Spawn(R"(return object "Lever" {
    TranslationLever { lever = ref "Part", moveSound = ref "." }, SoundEmitter { event = "event:/game/puzzle/lever_move" },
    object "Part" { Rigidbody { useGravity = false } },
  })");
  const auto& sound = The<SoundEmitter>("Lever");
  // With gravity off, the speed set here is the lever's only movement, and the sound is judged
  // after the given time.
  const auto playsAt = [&](float speed, float seconds) {
    The<Rigidbody>("Part").SetVelocity(kRight * speed);
    RunFor(seconds);
    return sound.IsPlaying();
  };
  EXPECT_FALSE(playsAt(0.5f, 0.1f));
  EXPECT_TRUE(playsAt(3, 0.1f));
  EXPECT_NEAR(sound.FirstParameter(), 0.6f, 1e-3f);
  // A speed of 0.5 is too slow to start the sound but enough to keep it going. At rest it outlasts
  // 0.06 seconds, so a short halt does not cut it off.
  EXPECT_TRUE(playsAt(0.5f, 0.4f));
  EXPECT_TRUE(playsAt(0, 0.06f));
  EXPECT_FALSE(playsAt(0, 0.4f));
}

class DoorTest : public ProjectTest {
 protected:
  DoorTest() {
    Spawn(R"(return object "Door" {
      SlidingDoor {
        door = ref "Leaf", openPosition = { 0, 4, 0 }, speed = 4, activatorsTrue = { ref "A", ref "Gone" }, activatorsFalse = { ref "B" },
        doorMoveSound = ref ".", doorOpenSound = ref ".", doorClosedSound = ref ".",
      },
      SoundEmitter { event = "event:/game/puzzle/door_open" },
      object "Leaf" {}, object "A" { Activator {} }, object "Gone" { Activator {} },
      object "B" { TranslationLever { lever = ref "." } },
    })");
    // This leaves the door with a reference to a destroyed switch, which it has to skip. A is
    // switched on before the first frame, so the combination is already met when the door starts.
    DestroyNow(world.Find("Gone"));
    Set("A", true);
    RunFrames(3);
  }

  SlidingDoor& Door() { return The<SlidingDoor>("Door"); }
  void Set(const char* name, bool on) { The<Activator>(name).SetActivated(on); }
};

TEST_F(DoorTest, WaitsForAChangeAndSkipsMissingSwitches) {
  EXPECT_EQ(Door().State(), DoorState::Closed);
  // A is on already, yet setting it again counts as a change and sets the door going.
  Set("A", true);
  RunFor(0.5f);
  // At speed 4 the way of 4 takes one second. The movement eases in along a cosine, so after half
  // of it the leaf is at 4 * (1 - 0.707) = 1.17 instead of 2.
  EXPECT_NEAR(Door().door->LocalPosition().y, 4 * (1 - std::cos(kPi / 4)), 0.1f);
  // B is listed among the switches that must be off, so turning it on breaks the combination. The
  // door reacts at once, with no frame in between.
  Set("B", true);
  EXPECT_EQ(Door().State(), DoorState::Closing);
}

TEST_F(DoorTest, StaysOpenEvenIfTheCombinationBreaksOnTheWay) {
  Door().stayOpen = true;
  Set("A", true);
  // The door is still on its way here, so the first loss of A meets a moving door and the second
  // an open one.
  RunFor(0.2f);
  Set("A", false);
  RunFor(1);
  Set("A", false);
  EXPECT_EQ(Door().State(), DoorState::Open);
}

TEST_F(PuzzlesTest, GateFollowsItsRopeWithinLimits) {
  Spawn("return import('prefabs/puzzles').rope_gate 'Gate' { rotation = 70 }");
  // A kinematic weight stays where the test puts it instead of falling or swinging.
  The<Rigidbody>("Weight").SetKinematic(true);
  const WoodenGate& gate = The<WoodenGate>("Gate");
  const Rope& rope = *gate.rope;
  // The gate rises by the slack: none for -3, exactly 2 for 2, and no more than maxHeight for 30.
  for (const auto& [slack, height] : {std::pair{-3.0f, 0.0f}, {2, 2}, {30, gate.maxHeight}}) {
    const float length = slack - gate.offset;
    // The direction has length 1, as 0.36 + 0.64 = 1, so the rope gets exactly the wanted length.
    rope.ropeEnd->SetLocalPosition(rope.ropeStart->LocalPosition() + Vec3(0, -0.6f, 0.8f) * length);
    RunFrames(3);
    EXPECT_NEAR(gate.gate->LocalPosition().y, height, 1e-3f);
    // The collider's forward axis points from the rope's end to its start, so half its height
    // backwards from the centre must meet the end.
    const Transform& span = rope.ropeCollider->GetTransform();
    EXPECT_THAT(span.Position() - span.Forward() * rope.ropeCollider->height / 2.0f,
                IsNear(rope.ropeEnd->Position(), 1e-3f));
  }
}

TEST_F(PuzzlesTest, FloatSettlesWhereItsPointCarriesItsWeightAndDriesOff) {
  Spawn(R"(return {
    object "Cork" {
      at = { 0, 0.06, 0 }, Rigidbody { mass = 0.1, drag = 0.25 },
      FloatingObject { floaterContainer = ref ".", floatingPower = 5.6, underWaterDrag = 15, disableDistance = 20000 },
      object "Point" { SphereCollider { radius = 0.05, isTrigger = true }, Floater {} },
    },
    object "Sea" { tag = "Water", BoxCollider { size = 20, center = { 0, -10, 0 }, isTrigger = true } },
  })");
  auto& body = The<Rigidbody>("Cork");
  RunFor(3);
  // Lift grows with depth and balances the weight: 5.6 * depth = 0.1 * 28, which gives a depth of
  // 0.5.
  EXPECT_NEAR(The<Environment::Floater>("Point").GetDifference(), 0.1f * 28 / 5.6f, 0.01f);
  body.GetTransform().SetPosition({0, 10, 0});
  RunFrames(3);
  // Out of the water the body must get back its own drag in place of the 15 used under water.
  EXPECT_EQ(body.Drag(), 0.25f);
}

TEST_F(PuzzlesTest, WindPushesThePlayerHarderAndIgnoresScenery) {
  Spawn(R"(
    local function ball(name, x, tag)
      return object(name) { at = { x, 0, 0 }, tag = tag, SphereCollider {}, Rigidbody { useGravity = false } }
    end
    return {
      object "Wind" {
        BoxCollider { size = 100, isTrigger = true }, Rigidbody { isKinematic = true },
        WindArea { forceMagnitude = 500, playerMultiplier = 2, maxVelocity = 5, windParticleSystem = ref "Streaks" },
        object "Streaks" { ParticleSystem {} },
      },
      ball("Leaf", 0), ball("Spider", 5, "Player"), object "Rock" { at = { 10, 0, 0 }, SphereCollider {} },
    })");
  RunFor(0.2f);
  const float leaf = The<Rigidbody>("Leaf").Velocity().y;
  EXPECT_NEAR(leaf, 2, 0.25f);
  EXPECT_NEAR(The<Rigidbody>("Spider").Velocity().y, 2 * leaf, 1e-3f);
  RunFor(1);
  // The leaf gained about 2 in 0.2 seconds and would reach about 12 by now without the limit of 5.
  // The range leaves room for the last push, which may carry it slightly past the limit.
  EXPECT_NEAR(The<Rigidbody>("Leaf").Velocity().y, 5.1f, 0.11f);
}

TEST_F(PuzzlesTest, SceneFixesSetTheirDetailsRight) {
  Spawn(R"(return object "Tree" { scale = 4, object "Trunk" {
    scale = 3, UniformScale {}, ResetMeshCollider {}, MeshCollider { mesh = BoxMesh {} },
    MeshRenderer { mesh = SphereMesh {}, materials = { Material {}, Material {} } },
    TreeMaterialFixer { meshRenderer = ref ".", treeBarkMaterial = Material { color = "#ff0000" }, treeLeavesMaterial = Material { color = "#00ff00" } },
  } })");
  RunFrames(1);
  const auto& renderer = The<MeshRenderer>("Trunk");
  // UniformScale cancels the parent's scale of 4 with 1 / 4 and replaces the trunk's own 3.
  EXPECT_EQ(renderer.GetTransform().LocalScale(), Vec3(0.25f));
  EXPECT_EQ(The<MeshCollider>("Trunk").mesh, renderer.mesh);
  // Bark is pure red and leaves pure green, so the channel that must be 0 shows that each material
  // is in its slot.
  EXPECT_EQ(renderer.materials[0]->MainColor().g, 0);
  EXPECT_EQ(renderer.materials[1]->MainColor().r, 0);
}

}  // namespace
}  // namespace Scripts::Puzzles
