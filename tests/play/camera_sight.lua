-- Where the ground, a rock or a shell comes between the camera and the spider, the camera comes nearer and keeps
-- the spider's body in sight, as it keeps clear of walls.
local steer, sight = include "lib/steer", include "lib/sight"

--- Runs frames for `seconds`, and checks in each that all of the body is in sight.
local function watch(what, seconds)
  local finish = now() + seconds
  while now() < finish do
    wait()
    local clear, centre = sight.seen()
    assert(clear == 5, ("%s, %.2f s on: %d of 5 lines to the body are clear, %s the one to its centre"):format(
      what, seconds - (finish - now()), clear, centre and "with" or "without"))
  end
end

local function along(yaw) return vec(math.sin(math.rad(yaw)), -0.25, math.cos(math.rad(yaw))) end

-- Down the meadow's cliff from the spring, and turned toward the village: the grassy crest behind the spider.
start "Level_1"
wait(3)
local player = steer.player()
steer.place(vec(-59, 26.5, 66), 180)
for _, point in ipairs { { -59, 60 }, { -62, 50 }, { -62.5, 46 } } do
  wait_until(function()
    local way = vec(point[1], player.position.y, point[2]) - player.position
    steer.head(way)
    return way:length() < 1.5
  end, 10, "the way down the cliff")
end
steer.release()
steer.aim_at(vec(-20, 22, 10), 2)
watch("on the meadow's cliff", 4)

-- Found by standing all over the islands and looking eight ways round: what came between, and where.
local level
for _, case in ipairs {
  { "Level_Tutorial", "behind the clam's lever", 4, 74, 270 },
  { "Level_Tutorial", "behind the clam's lid", 4, 88, 45 },
  { "Level_2", "beyond the temple island's western crest", -94, 32, 270 },
  { "Level_2", "further along that crest", -94, 18, 270 },
  { "Level_2", "beyond the rubble by the north shore", 60, 88, 135 },
  { "Level_2", "beyond the bellflowers", -66, 88, 0 },
} do
  if case[1] ~= level then
    start(case[1])
    wait(12) -- The island's opening.
    level = case[1]
  end
  local ground = find("Landscape").Terrain:HeightAt(case[3], case[4])
  steer.place(vec(case[3], ground + 0.6, case[4]), case[5])
  steer.look_along(along(case[5]), 1)
  watch(case[2], 2)
end
