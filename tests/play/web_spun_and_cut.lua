-- Webs spun and cut by gamepad alone: a net cut from both towers, and then hundreds of threads anywhere in
-- reach. None is left hanging on nothing, and what is left comes to rest.
local steer = include "lib/steer"
math.randomseed(27)
start "scenes/gap.lua"
wait(0.5)
steer.place({ 30, 12.5, 36 }, 0) -- On the near tower, facing the gap.
local threads, joints = find "WebController/Threads", find "WebController/Joints"
local presets = { threads = #threads.children, knots = #joints.children } -- The preset net behind a post.

local function press(control) pad(control, 1) wait(0.05) pad(control, 0) wait(0.05) end
local function at(point, control) steer.aim_at(point) press(control) end
local function knots() return joints.children end
local function any(list) return list[math.random(#list)] end
local function spun() return #threads.children - presets.threads, #knots() - presets.knots end

--- A web that hangs on nothing falls through the ground, and on for ever, at 18 units/s. A heavy web that
--- hangs on something may sag far below the ground, but no further than its threads reach.
local FALLEN = -200
local function lowest_knot()
  local lowest = math.huge
  for _, knot in ipairs(knots()) do lowest = math.min(lowest, knot.WebJoint.rb.object.position.y) end
  return lowest
end

local function knot_near(point)
  local nearest, distance = nil, math.huge
  for _, knot in ipairs(knots()) do
    local place = knot.WebJoint.rb.object
    if place.position:distance(point) < distance then nearest, distance = place, place.position:distance(point) end
  end
  return nearest
end

--- The point at `z` of the strand across the gap nearest to `x`.
local function on_strand(x, z)
  local found, off = nil, 2
  for _, thread in ipairs(threads.children) do
    local a, b = thread.WebThread.WebJoints[1].rb.object.position, thread.WebThread.WebJoints[2].rb.object.position
    if math.abs(b.z - a.z) > 2 and (a.z - z) * (b.z - z) < 0 then
      local point = a + (b - a) * ((z - a.z) / (b.z - a.z))
      if math.abs(point.x - x) < off then found, off = point, math.abs(point.x - x) end
    end
  end
  return assert(found, "no strand at " .. x .. ", " .. z)
end

local function span(from, to)
  at(from, "y")
  at(to, "righttrigger")
  press "b"
  wait(1)
end

-- Two strands across the gap, and four threads between them whose knots all meet each other: cut from the
-- towers, those four knots still hold each other by three threads each.
local ends = {}
for _, x in ipairs { 26, 34 } do
  span(vec(x, 12, 38.3), vec(x, 11.5, 60))
  ends[#ends + 1], ends[#ends + 2] = knot_near(vec(x, 12, 38.3)), knot_near(vec(x, 11.5, 60))
end
span(on_strand(26, 45), on_strand(34, 45))
local near = { knot_near(on_strand(26, 45)), knot_near(on_strand(34, 45)) }
span(on_strand(26, 55), on_strand(34, 55))
local far = { knot_near(on_strand(26, 55)), knot_near(on_strand(34, 55)) }
span(near[1].position, far[2].position)
span(near[2].position, far[1].position)
local made = { spun() }
assert(made[1] == 10 and made[2] == 8, ("the net has %d threads and %d knots"):format(made[1], made[2]))
for _, knot in ipairs(ends) do at(knot.position, "b") end
wait(1)
local left = { spun() }
assert(left[1] == 0 and left[2] == 0,
  ("%d threads and %d knots of the net are left, down to y = %.1f"):format(left[1], left[2], lowest_knot()))

--- Now and then a piece of the web (`share` of the time, if there is one), else whatever lies that way.
local function aim_anywhere(share)
  if #threads.children > 0 and math.random() < share then
    local piece = math.random() < 0.5 and any(threads.children) or any(knots())
    return steer.aim_at(piece.position, 1)
  end
  local yaw, pitch = math.rad(math.random(-100, 100)), math.rad(math.random(-35, 25))
  steer.look_along(vec(math.sin(yaw) * math.cos(pitch), math.sin(pitch), math.cos(yaw) * math.cos(pitch)), 1)
end

local function spin_a_chain_or_a_fan()
  aim_anywhere(0.5)
  press(math.random() < 0.5 and "y" or "leftshoulder")
  for _ = 1, math.random(4) do
    aim_anywhere(0.7)
    press "righttrigger"
  end
  press "b"
end

local threads_spun = 0
while threads_spun < 600 do
  local before = #threads.children
  if before < 120 and math.random() < 0.7 then
    spin_a_chain_or_a_fan()
  else
    aim_anywhere(1)
    press "b"
  end
  threads_spun = threads_spun + math.max(#threads.children - before, 0)
  assert(lowest_knot() > FALLEN, "a knot fell to y = " .. lowest_knot() .. " after " .. threads_spun .. " threads")
end

-- Then cut away all that is in reach, knot by knot.
for _ = 1, 300 do
  if #knots() <= presets.knots then break end
  steer.aim_at(any(knots()).WebJoint.rb.object.position, 0.5)
  press "b"
  assert(lowest_knot() > FALLEN, "a knot fell to y = " .. lowest_knot() .. " in the cutting")
end

wait(20)
local awake = 0
for _, knot in ipairs(knots()) do
  if not knot.WebJoint.rb.IsSleeping then awake = awake + 1 end
end
local summary = ("%d threads and %d knots (the preset net's %d and %d)"):format(#threads.children, #knots(),
  presets.threads, presets.knots)
print(("%d threads spun; %s are left, %d awake, the lowest at y = %.1f"):format(threads_spun, summary, awake,
  lowest_knot()))
assert(awake == 0 and lowest_knot() > FALLEN, awake .. " knots are still moving, the lowest at y = " .. lowest_knot())
