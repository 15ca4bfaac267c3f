-- Jumps between floor, wall and ceiling, and rides on platforms.
local course, steer = include "lib/course", include "lib/steer"
local hearing = include "lib/hearing"

course.start()
local player = steer.player()

--- Jumps, and gives the height that the flight reached above its start.
local function leap()
  local from, top = player.position.y, -math.huge
  steer.jump()
  wait_until(function() return steer.state() == "Jumping" end, 0.1, "the take-off")
  wait_until(function()
    top = math.max(top, player.position.y)
    course.check_camera()
    return steer.state() == "Walking"
  end, 3, "the landing")
  steer.release()
  wait(0.6)
  assert(steer.state() == "Walking")
  return top - from
end

-- On the spot: it comes down where it was, facing the same way.
steer.place(course.at(-10, 0, 8), 60)
sounds() -- The villagers have landed too.
local spot, facing = player.position, player.forward
assert(math.abs(leap() - 4) < 0.3)
assert(player.position:distance(spot) < 0.1 and player.forward:dot(facing) > 0.99)
assert(hearing.counts().landing == 1)

-- From the floor to a wall.
steer.place(course.at(-26, 0, -18), 90)
steer.toward(course.X)
wait(0.4)
leap()
assert(player.parent.name == "EastWall" and player.up.x < -0.95 and player.position.y > course.at(0, 2, 0).y)

-- From the ceiling: it turns over and lands on its feet.
steer.place(course.at(-24, 10, -18), { 0, 0, 180 })
assert(player.parent.name == "Lintel3")
leap()
assert(player.position.y < 0.1 and player.up.y > 0.99)

-- No room to jump.
spawn(([[return object "Lid" { at = { %f, %f, %f }, layer = "Ground", BoxCollider { size = { 1, 0.2, 1 } } }]])
  :format(player.position.x, player.position.y + 1.8, player.position.z))
sounds()
steer.jump()
wait(0.1)
assert(steer.state() == "Walking" and hearing.counts().jump_not_possible == 1)

-- It drops onto each platform, rests there without slipping, and walks about on it.
for _, name in ipairs { "Turntable", "Ferry" } do
  local platform = find(name)
  steer.place(platform.position + vec(2, 3, 0))
  wait(1)
  assert(player.parent.name == name)
  local function seat()
    local offset = player.position - platform.position
    return vec(offset:dot(platform.up:cross(platform.forward)), offset.y, offset:dot(platform.forward))
  end
  local before, from = seat(), player.position
  wait(3)
  assert(seat():distance(before) < 0.02, "slid on the " .. name)
  assert(player.position:distance(from) > 2, "was not carried by the " .. name)
  course.count_feet()
  wait()
  local standing, astray = course.count_feet()
  assert(standing == 8 and astray == 0)
  steer.walk_to(platform, { within = 0.8, seconds = 3 })
  assert(player.parent.name == name)
end

-- A jump into a cutscene's trigger: the flight lands during the cutscene, and afterwards the spider stands and
-- walks on its legs, not in its air pose with gravity on. It comes in low, on the way down, so that it feels
-- the ground below it when the cutscene begins.
local game, legs = find("GameController").GameController, player.MasterLegController
local mark = find("Tour/Trigger").position
steer.place(mark - course.Z * 6)
steer.toward(course.Z)
wait(0.1)
steer.jump()
wait_until(function() return game.State == "Cutscene" end, 2, "the cutscene")
assert(player.position.y > mark.y + 1, "the cutscene began on the ground")
steer.release()
wait_until(function() return game.State == "Running" end, 8, "the end of the cutscene")
wait(0.5)
assert(steer.state() == "Walking" and legs.State == "Walking" and not player.Rigidbody.useGravity,
  ("walking with legs %s and gravity %s"):format(legs.State, tostring(player.Rigidbody.useGravity)))
local stepped = {}
steer.toward(course.X)
wait_until(function()
  for _, leg in ipairs(legs.Legs) do
    if leg.IsAnimating then stepped[leg.object.name] = true end
  end
  local count = 0
  for _ in pairs(stepped) do count = count + 1 end
  return count == #legs.Legs
end, 3, "a step of every leg")
steer.release()
