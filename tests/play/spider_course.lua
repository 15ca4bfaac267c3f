-- The spider walks and sprints round everything on the course, head-on and at an angle.
local course, steer = include "lib/course", include "lib/steer"

course.start()
for _, sprint in ipairs { false, true } do
  course.tour(sprint, 0)
  course.tour(sprint, 15)
  course.straight(sprint, false)
  course.straight(sprint, true)
end

-- Over a hill and down its far side, steering with the keys.
local player, peak, slope = steer.player(), 0, nil
steer.use "keyboard"
steer.place(vec(-80, 0, -62), -90)
course.walk("the hill", function() return -course.X end, function()
  peak = math.max(peak, player.position.y)
  if player.parent.name == "Terrain" and player.up.y < 0.97 then slope = slope or player.position end
  return player.position.x < -125
end)
assert(peak > 2, "missed the hill")

-- At rest on a slope, a wall, a curve or a twig, nothing creeps, trembles or marks time.
for _, place in ipairs {
  { slope, 0 },
  { course.at(-17, 5, -18), { 0, 0, 90 } },
  { find("Globe").position + vec(2.5, 2.5, 0), { 0, 0, -45 } },
  { course.at(-16, 6.75, 22), 90 },
} do
  steer.place(place[1], place[2])
  wait(1.5)
  local position, up = player.position, player.up
  course.count_feet()
  for _ = 1, 30 do
    wait()
    local standing, astray = course.count_feet()
    assert(standing == 8 and astray == 0, "restless feet at " .. tostring(position))
    assert(player.position:distance(position) < 0.002 and player.up:distance(up) < 0.002, "trembles")
  end
end
