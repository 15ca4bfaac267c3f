-- Routes over the workshop's obstacle course, and what must hold in every frame of them.
local steer = include "lib/steer"

local course = {}
course.X, course.Y, course.Z = vec(1, 0, 0), vec(0, 1, 0), vec(0, 0, 1)

local walls, feet
local standing = 0

function course.start()
  start("Workshop")
  wait(0.2)
  walls = {}
  for name, size in pairs { WestWall = vec(3.5, 11, 28), EastWall = vec(3.5, 11, 28), Lintel3 = vec(23, 2.5, 30) } do
    walls[name] = { centre = find(name).position + course.Y * (size.y / 2), half = size * 0.5 }
  end
  for _, name in ipairs { "Cube", "Slab" } do
    walls[name] = { centre = find(name).position, half = find(name).BoxCollider.size * 0.5 }
  end
  walls.lawn = { centre = vec(0, -10, 0), half = vec(80, 10, 80) }
  feet = {}
  for _, leg in ipairs(steer.player().MasterLegController.Legs) do
    local toe = find((("Player/Root/Body/Hip#/Shin#/Toe#"):gsub("#", leg.object.name:sub(-2))))
    table.insert(feet, { leg = leg, toe = toe })
  end
end

--- A point of the course, as a point of the world.
function course.at(x, y, z) return find("Course").position + vec(x, y, z) end

function course.check_camera()
  local CLEARANCE = 0.1
  local eye = steer.camera().position
  for name, wall in pairs(walls) do
    local d = eye - wall.centre
    local gap = math.max(math.abs(d.x) - wall.half.x, math.abs(d.y) - wall.half.y, math.abs(d.z) - wall.half.z)
    assert(gap > CLEARANCE, "the camera is in " .. name)
  end
  assert(eye:distance(find("Globe").position) > 3.5 + CLEARANCE, "the camera is in the globe")
end

--- How many feet stand, how many of those are drawn away from their footholds, and a word on the worst.
function course.count_feet()
  -- A hundredth of a unit is a pixel or two at 1080p from the follow camera's closest zoom (8 units away, 40
  -- to 55 degrees of view), and a tenth of the toe's radius. A leg folded right under its hip can't bend
  -- tighter and leaves its toe up to 0.004 off; any slide or float that a player could see is more.
  local TOLERANCE = 0.01
  local stand, stray, worst = 0, 0, nil
  for _, foot in ipairs(feet) do
    local stands = not foot.leg.IsAnimating
    if stands and foot.stood then
      stand = stand + 1
      local off = foot.toe.position:distance(foot.leg.targetLocal.object.position)
      if off > TOLERANCE then
        stray = stray + 1
        worst = ("%s is %.3f off its foothold"):format(foot.leg.object.name, off)
      end
    end
    foot.stood = stands
  end
  return stand, stray, worst
end

--- Steers along `direction()` until `done()`. The spider must neither fall nor jam.
function course.walk(what, direction, done)
  local WINDOW = 0.5
  local player = steer.player()
  local movement = player.BodyMovement
  local speed = movement.movementSpeed * (movement.IsSprinting and movement.movementBoostFactor or 1)
  local mark, marked_at = player.position, now()
  wait_until(function()
    assert(movement.State == "Walking", what .. ": fell off")
    course.check_camera()
    local stand, stray, worst = course.count_feet()
    standing = standing + stand
    assert(stray == 0, ("%s: %s"):format(what, worst))
    if now() - marked_at >= WINDOW then
      assert(player.position:distance(mark) > 0.3 * speed * WINDOW, what .. ": jammed")
      mark, marked_at = player.position, now()
    end
    steer.toward(direction())
    return done()
  end, 20, what)
  steer.release()
end

--- Once all the way round, turning about `axis`, and `slant` degrees off the straight way. `inside` is for
--- a room.
function course.loop(what, axis, slant, inside)
  local player, sense = steer.player(), inside and -1 or 1
  local turned, last = 0, player.up
  course.walk(what, function()
    local ahead = axis:cross(player.up):normalized() * sense
    return ahead * math.cos(math.rad(slant)) + axis * math.sin(math.rad(slant))
  end, function()
    local up = (player.up - axis * player.up:dot(axis)):normalized()
    turned, last = turned + math.deg(math.atan(last:cross(up):dot(axis), last:dot(up))), up
    return turned > 355
  end)
end

local function begin(position, yaw, sprint)
  steer.place(position, yaw)
  if sprint ~= steer.player().BodyMovement.IsSprinting then steer.toggle_sprint() end
end

--- Floor, wall and ceiling; then round the cube, the slab and the globe; then along the twig.
function course.tour(sprint, slant)
  local how = (" (%s, %d degrees)"):format(sprint and "sprinting" or "walking", slant)
  standing = 0
  local function lap(what, position, inside)
    begin(position, inside and 90 or -90, sprint)
    course.loop(what .. how, course.Z, slant, inside)
  end
  lap("the gateway", course.at(-24, 0, -27), true)
  lap("the cube", course.at(-1, 10.5, -24))
  lap("the slab", course.at(14, 5.5, -24))

  local globe = find("Globe").position
  begin(globe + vec(0, 3.5, 0), -90 + slant, sprint)
  course.loop("the globe" .. how, vec(math.sin(math.rad(slant)), 0, math.cos(math.rad(slant))), 0)

  -- At a slant it winds round the twig.
  local player, far_end = steer.player(), course.at(-8, 0, 0).x
  begin(course.at(-25, 6.75, 22), 90, sprint)
  course.walk("the twig" .. how, function()
    return course.X * math.cos(math.rad(slant)) + course.X:cross(player.up) * math.sin(math.rad(slant))
  end, function() return player.position.x > far_end end)
  assert(standing > 0, "no foot stood" .. how)
end

--- Straight over the open lawn, facing the way or backing. Every step must land within the reach at which its
--- leg steps again, and the foot rest before it lifts: a step that lands beyond it is due again at once, and
--- the legs scrabble instead of taking turns.
function course.straight(sprint, backward)
  local REST = 0.05 -- Seconds: more than two physics steps.
  local how = ("%s %s"):format(sprint and "sprinting" or "walking", backward and "backward" or "forward")
  local player = steer.player()
  local reach = player.MasterLegController.newTargetDistance * player.Transform.scale.x
  local landed, flying = {}, {}
  begin(course.at(-12, 0, -36), backward and -90 or 90, sprint)
  course.walk("straight, " .. how, function() return course.X end, function()
    for _, foot in ipairs(feet) do
      local leg, name = foot.leg, foot.leg.object.name
      if leg.IsAnimating then
        if landed[leg] then
          assert(now() - landed[leg] >= REST, ("straight, %s: %s lifts again as it lands"):format(how, name))
        end
        landed[leg], flying[leg] = nil, true
      elseif flying[leg] then
        local off = leg.center.object.position:distance(leg.targetLocal.object.position)
        assert(off <= reach, ("straight, %s: %s lands %.2f from its centre, beyond %.2f"):format(how, name, off, reach))
        landed[leg], flying[leg] = now(), nil
      end
    end
    return player.position.x > course.at(22, 0, 0).x
  end)
end

return course
