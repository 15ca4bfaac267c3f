-- The course works at any frame rate, and the same input gives the same run.
local course, steer = include "lib/course", include "lib/steer"

local function tour_at(rate)
  restart()
  frame_rate(rate)
  course.start()
  course.tour(true, 15)
  return steer.player().position
end

tour_at(144)
assert(tour_at(30):distance(tour_at(30)) == 0, "the same input ended in two places")

-- Input that changes on the half seconds, which the frames of each of these rates share, makes the same run
-- at each: walking, jumping and steering in the air, turning the camera, and the camera's distance.
local function timed_run(rate)
  restart()
  frame_rate(rate)
  start "Level_Tutorial"
  wait(6)
  local player, camera, path = steer.player(), steer.camera(), {}
  local function hold(seconds)
    for _ = 1, seconds * 2 do
      wait(0.5)
      table.insert(path, { player = player.position, camera = camera.position })
    end
  end
  pad("leftx", 1)
  hold(2)
  pad("a", 1)
  hold(0.5)
  pad("a", 0)
  hold(1.5)
  pad("leftx", 0)
  pad("lefty", -1)
  hold(2)
  pad("rightx", 0.6)
  hold(2)
  pad("a", 1)
  hold(0.5)
  pad("a", 0)
  hold(1)
  pad("rightx", 0)
  hold(1)
  return path
end

local at_60 = timed_run(60)
for _, rate in ipairs { 50, 144 } do
  for i, at in ipairs(timed_run(rate)) do
    for _, part in ipairs { "player", "camera" } do
      assert(at[part]:distance(at_60[i][part]) < 0.01,
        ("at %d fps the %s is at %s after %.1f s, at 60 fps at %s"):format(rate, part, tostring(at[part]), i / 2, tostring(at_60[i][part])))
    end
  end
end
