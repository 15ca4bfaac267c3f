/*
 * Checks, for one room with a doorway in its wall at z -20, whether a box is reported as hidden
 * from a given eye.
 */
#include "engine/render/enclosure.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Walls, HideOnlyWhatCannotBeSeen) {
  const Bounds room{Vec3(-20), Vec3(20)};
  const std::vector<Vec3> doorways{{0, 0, -20}};
  const struct {
    const char* what;
    Vec3 eye, thing;
    bool hidden;
  } cases[] = {
      {"in the room, from its blind side", {0, 0, 60}, {0, 0, 0}, true},
      {"behind the room", {60, 0, 0}, {-90, 5, 0}, true},
      {"peeping out beside it", {60, 0, 0}, {-20, 0, 39.5f}, false},
      {"in front of it", {60, 0, 0}, {30, 0, 0}, false},
      {"sticking out of its wall", {60, 0, 0}, {19.5f, 0, 0}, false},
      {"through the doorway", {0, 0, -60}, {2, 0, 10}, false},
      {"beside the doorway", {0, 0, -60}, {17, 0, -10}, true},
      {"in the same room", {0, 0, 0}, {15, 0, 15}, false},
      {"outside, from within", {0, 0, 0}, {0, 0, 40}, true},
      {"out through the doorway", {0, 0, 0}, {5, 0, -80}, false},
      {"from the threshold", {0, 0, -19}, {40, 0, -30}, false},
  };
  for (const auto& one : cases) {
    // The thing is a box two units wide, and one visible corner is enough to show it. In the
    // peeping case the sight line from x 60 past the room's corner at (20, 20) reaches z 39.5 at x
    // -19, while the box goes up to 40.5.
    EXPECT_EQ(Walls(room, doorways, 10, one.eye).Hide({one.thing - 1.f, one.thing + 1.f}), one.hidden)
        << one.what;
  }
}

}  // namespace
}  // namespace Engine
