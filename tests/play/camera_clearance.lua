-- By a wall and by the sea the camera stays in the open, above the water, and never passes through the spider.
local steer, beach = include "lib/steer", include "lib/beach"

local BODY = 1.5 -- From the body's centre, more than its head and eyes reach.

--- Runs frames for `seconds`, and checks each drawn camera pose and the way to it from the last one. A check
--- that returns true ends it early.
local function watch(what, seconds, check)
  local body, eye = find "Player/Root", steer.camera()
  local last, finish, frame = eye.position, now() + seconds, 0
  while now() < finish do
    wait()
    frame = frame + 1
    local from, to, centre = last, eye.position, body.position
    last = to
    -- The nearest point of the way from the last frame's pose to this one.
    local way = to - from
    local t = way:length() > 1e-6 and math.max(0, math.min(1, (centre - from):dot(way) / way:dot(way))) or 0
    local nearest = (from + way * t):distance(centre)
    assert(nearest > BODY, ("%s, frame %d: the camera passes %.2f from the spider's body"):format(what, frame, nearest))
    if check and check(to, frame) then return end
  end
end

--- The body's centre is well inside the picture.
local function shows_spider(what)
  local camera, body = steer.camera(), find "Player/Root"
  return function(eye, frame)
    local to, forward, up = body.position - eye, camera.forward, camera.up
    local depth = to:dot(forward)
    local half_height = math.tan(math.rad(camera.Camera.fieldOfView / 2))
    local size = screen_size()
    local x = depth > 0 and to:dot(up:cross(forward)) / (depth * half_height * size.x / size.y) or math.huge
    local y = depth > 0 and to:dot(up) / (depth * half_height) or math.huge
    assert(math.max(math.abs(x), math.abs(y)) < 0.9,
      ("%s, frame %d: the spider is at (%.2f, %.2f) of the picture"):format(what, frame, x, y))
  end
end

-- In the workshop's gateway, on the floor with its back to a wall, and on the wall, the camera turns all round.
start "Workshop"
wait(0.5)
local gate = find("Course").position + vec(-24, 0, -18)
local walls = {}
for name, size in pairs { WestWall = vec(3.5, 11, 28), EastWall = vec(3.5, 11, 28), Lintel3 = vec(23, 2.5, 30) } do
  walls[name] = { centre = find(name).position + vec(0, size.y / 2, 0), half = size * 0.5 }
end
--- How far the corners of the picture's near plane lie from the eye.
local function near_reach()
  local lens, size = steer.camera().Camera, screen_size()
  local half_height = math.tan(math.rad(lens.fieldOfView / 2))
  return lens.nearClip * math.sqrt(1 + half_height ^ 2 * (1 + (size.x / size.y) ^ 2))
end
local function in_the_open(eye, frame)
  local reach = near_reach()
  for name, wall in pairs(walls) do
    local d = eye - wall.centre
    local gap = math.max(math.abs(d.x) - wall.half.x, math.abs(d.y) - wall.half.y, math.abs(d.z) - wall.half.z)
    assert(gap > reach, ("frame %d: the camera is %.2f from %s, and its picture reaches %.2f"):format(frame, gap, name, reach))
  end
end
local function turn_round(where)
  for _, pitch in ipairs { 0.15, -0.12 } do
    pad("righty", pitch) wait(0.3) pad("righty", 0)
    pad("rightx", 0.6)
    watch(where, 4, in_the_open)
    pad("rightx", 0)
  end
end
for _, place in ipairs {
  { "on the floor", gate + vec(-5.5, 0.5, 0), 90 },
  { "on the wall", gate + vec(-6.9, 5, 0), { 0, 0, -90 } },
} do
  steer.place(place[2], place[3])
  wait(1)
  turn_round(place[1])
end
-- Backed up to the wall and looking away from it, there is no room behind: the camera rises over the spider
-- and looks down on it. With the look at rest and further down; it is set in the open, away from the wall.
local face = find("WestWall").position.x + 3.5 / 2
for _, pitch in ipairs { -0.25, -0.6 } do
  steer.place(gate + vec(0, 0.5, 0), 90)
  steer.look_along(vec(1, pitch, 0), 0.5)
  for _, gap in ipairs { 2.5, 2, 1.5 } do
    steer.place(vec(face + gap, gate.y + 0.5, gate.z), 90)
    local what = ("%.1f from the wall, looking %.2f down"):format(gap, -pitch)
    local shows = shows_spider(what)
    watch(what, 1, function(eye, frame) in_the_open(eye, frame) shows(eye, frame) end)
  end
end

-- Over the hill beyond the lawn a flower's leaves hang low over the way: the camera stays out of the body.
steer.place(vec(-80, 0, -62), -90)
steer.look_along(vec(0, -0.25, 1), 0.5)
steer.use "keyboard"
watch("under the flower", 12, function()
  steer.toward(vec(-1, 0, 0))
  return steer.player().position.x < -128
end)
steer.release()
steer.use "gamepad"

-- With the widest zoom the picture's corners reach further from the eye.
for _ = 1, 3 do pad("rightstick", 1) wait(0.1) pad("rightstick", 0) wait(0.1) end
wait(1.5)
assert(steer.camera().Camera.fieldOfView > 84)
steer.place(gate + vec(-5.5, 0.5, 0), 90)
wait(1)
turn_round "zoomed out, on the floor"

-- At the tutorial beach's edge, with its back to the sea, the player looks up: the camera stays above the water.
start "Level_Tutorial"
wait(6)
local player, sea = steer.player(), find("Sun").Environment.seaLevel
local function above_water(eye, frame)
  assert(eye.y > sea + 0.25, ("frame %d: the camera is %.2f above the sea"):format(frame, eye.y - sea))
end
local home, facing = player.position, player.forward
-- From the broken pier back over the clam rock, and down its far side into the sea under its overhang: the
-- camera stays above the water and looks down at the spider as it sinks.
local landward, deepest = -beach.ahead "Broken Pier", math.huge
steer.place(beach.at("Broken Pier", -3.5, 9.5, 25), math.deg(math.atan(landward.x, landward.z)))
local shows = shows_spider "sinking"
watch("off the far side of the rock", 15, function(eye, frame)
  above_water(eye, frame)
  local depth = sea - find("Player/Root").position.y
  deepest = math.min(deepest, sea - depth)
  if depth > 3 then shows(eye, frame) end
  -- Down the rock's faces, as the surface leads.
  local up = player.up
  steer.head(up.y < 0.6 and landward + vec(0, up:dot(landward) < 0 and 1 or -1, 0) or landward)
  return beach.state() == "Respawn"
end)
assert(beach.state() == "Respawn" and deepest < sea - 5, "the spider did not sink under the rock")
steer.release()
wait_until(function() return beach.state() == "Running" end, 5, "the respawn")
steer.place(home, math.deg(math.atan(facing.x, facing.z)))

local seaward = vec(0, 1, 0):cross(beach.ahead "Castle")
wait_until(function()
  steer.head(seaward)
  return player.position.y - sea < 0.6
end, 20, "the water's edge")
steer.release()
steer.look_along(-seaward + vec(0, 0.2, 0), 3)
pad("righty", -0.8)
watch("looking up", 2.5, above_water)
pad("righty", 0)
-- And walks in, until the sea takes the spider.
watch("into the sea", 3, function(eye, frame)
  above_water(eye, frame)
  steer.head(seaward)
  return beach.state() == "Respawn"
end)
assert(beach.state() == "Respawn", "the sea did not take the spider")
wait_until(function() return beach.state() == "Running" end, 5, "the respawn")

-- Back from the sea after the mouse turned the look: the spider may come back on a rim, a wall or by a rock
-- that the old look faces. Soon the camera is behind the spider and above it, with the spider in view, and it
-- never comes through the spider. `keys` are held, hopping, until the sea has the spider.
local function fall_back(what, spot, heading, look, keys)
  steer.place(find(spot).position + vec(0, 0.5, 0), heading)
  wait(1.2) -- Long enough to be remembered as safe.
  steer.look_along(look, 3)
  wait_until(function()
    keys()
    if steer.state() == "Walking" and player.position.y > 0.6 then steer.jump() end
    return beach.state() == "Respawn"
  end, 30, "the sea, " .. what)
  steer.release()
  -- From the first picture behind the fade on.
  local sunk, held = player.position, steer.camera().position
  wait_until(function() return player.position:distance(sunk) > 3 and steer.camera().position:distance(held) > 3 end, 5,
    "the respawn, " .. what)
  local shows, body, since = shows_spider(what), find "Player/Root", now()
  watch(what, 1.5, function(eye, frame)
    if now() - since < 0.5 then return end
    local to = eye - body.position
    assert(to:length() > 3 and to.y > 0,
      ("%s, frame %d: the camera is %.2f from the spider and %.2f above it"):format(what, frame, to:length(), to.y))
    shows(eye, frame)
  end)
  wait_until(function() return beach.state() == "Running" end, 5, "the end of the respawn")
end

steer.use "keyboard"
-- From each of the beach's spots, off to the side, after a look to either side, behind, down or up.
for _, spot in ipairs { "Welcome Spot", "Terrace Spot", "Corner Spot", "Stack Spot", "Landing Spot", "Pier Spot", "Green Spot", "Door Spot" } do
  local ahead = beach.ahead(spot)
  local seaward = vec(0, 1, 0):cross(ahead)
  for _, look in ipairs { { 90, -0.3 }, { -90, -0.3 }, { 180, -0.3 }, { 0, -0.9 }, { 0, 0.5 } } do
    local c, s = math.cos(math.rad(look[1])), math.sin(math.rad(look[1]))
    fall_back(("at %s after a look %d degrees round and %.1f up"):format(spot, look[1], look[2]), spot,
      math.deg(math.atan(ahead.x, ahead.z)), vec(ahead.x * c + ahead.z * s, look[2], ahead.z * c - ahead.x * s), function()
        steer.head(player.up.y >= 0.6 and seaward or seaward + vec(0, player.up:dot(seaward) < 0 and 1 or -1, 0))
      end)
  end
end
-- With the keys held as a player holds them, which bring it back on walls and rims.
for _, fall in ipairs {
  { "Landing Spot", 90, -0.3, { 0, -1 } }, { "Terrace Spot", 315, -0.9, { 0, 1 } }, { "Stack Spot", 135, 0.5, { 1, 0 } },
} do
  local bearing = math.rad(fall[2])
  fall_back(("from %s, looking to %d degrees and %.1f up, with keys %d, %d"):format(fall[1], fall[2], fall[3], fall[4][1], fall[4][2]),
    fall[1], 0, vec(math.sin(bearing), fall[3], math.cos(bearing)), function() steer.hold(fall[4][1], fall[4][2]) end)
end
