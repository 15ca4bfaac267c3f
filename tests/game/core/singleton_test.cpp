/*
 * Spawns small managers into a bare world to check which copy of a singleton survives, and that
 * objects marked to be kept are moved out of a parent before it is destroyed.
 */
#include "game/core/singleton.h"

#include "game/core/dont_destroy_me.h"
#include "tests/engine/scene/probe.h"

namespace {

// Outside the game's namespace, whose components must all have a place in a scene.
class Keeper : public Scripts::Singletons::Singleton<Keeper> {};
// Registers the type, so that the scene text below can name it.
ENGINE_TYPE(Keeper);

}  // namespace

namespace Scripts {
namespace {

using Managers = WorldTest;

TEST_F(Managers, TheFirstCopyStaysAndLaterOnesNeverStart) {
  EXPECT_FALSE(Keeper::Instance());
  // The list is static and may hold calls from earlier tests.
  Probe::calls.clear();
  Spawn(R"(return object "Managers" { object "First" { Keeper { dontDestroyOnLoad = true } },
                                      object "Second" { Keeper {}, Probe {} } })");
  RunFrames(1);
  // The path has no "Managers/" before it: the kept object has moved to the root.
  EXPECT_EQ(Keeper::Instance()->Owner().Path(), "First");
  EXPECT_FALSE(world.Find("Second", Search::All));
  EXPECT_TRUE(Probe::calls.empty());

  // This must free the place at once, as the third copy takes it without a frame in between.
  DestroyNow(world.Find("First"));
  Spawn(R"(return object "Third" { Keeper {} })");
  EXPECT_EQ(Keeper::Instance()->Owner().Name(), "Third");
}

TEST_F(Managers, MarkedRidersOutliveTheirHolder) {
  Spawn(
      R"(return { object "Rider" { DontDestroyMe {}, object "Marker" { DontDestroyMe {} } }, object "Raft" {} })");
  auto& raft = The<Transform>("Raft");
  The<Transform>("Marker").SetParent(&raft);
  The<Transform>("Rider").SetParent(&raft);
  // Has to come before the raft is destroyed, which would take its children along. Both riders
  // hang directly on the raft here, yet the marker must end up under the rider again.
  General::DontDestroyMe::RescueFrom(raft.Owner());
  DestroyNow(&raft.Owner());
  EXPECT_EQ(The<Transform>("Marker").Owner().Path(), "Rider/Marker");
}

}  // namespace
}  // namespace Scripts
