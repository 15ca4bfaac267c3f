/*
 * Times a frame of the workshop with fifty spiders that follow one distant goal, so that they have
 * somewhere to walk during all the samples.
 */
#include "bench/bench.h"
#include "engine/scene/world.h"
#include "tools/playtest/playtest.h"

using namespace Engine;

// Whole frames of one physics step each, with legs and bones, but without drawing.
BENCH(Spiders) {
  Playtest playtest({}, 50);
  // The spiders stand in rows of five, 4 units apart: i = 7 is column 2 of row 1, so x is -75 + 8
  // = -67 and z is -75 + 4 = -71.
  playtest.Run(R"(
    start("Workshop")
    local goal = spawn [[return object "Goal" { at = { 200, 0, -40 } }]]
    for i = 0, 49 do
      local spider = spawn(([[return import("prefabs/spider").walker "Walker" {
        at = { %d, 0, %d }, movement = { playerInteraction = "Follow" } }]]):format(-75 + i % 5 * 4, -75 + i // 5 * 4))
      spider.BodyMovement.FollowTarget = goal
    end
    wait(0.5)
  )");
  Bench::AtMost("a step with 50 walking spiders",
                Bench::MedianMilliseconds(200, [&] { playtest.RunFrame(); }), 5, "ms");
}
