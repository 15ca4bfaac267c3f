-- Keys steer the spider as the camera sees it, or like a tank; and it weighs on what it walks over.
local steer, hearing = include "lib/steer", include "lib/hearing"

start("scenes/yard.lua")
wait(0.3)
local player = steer.player()
local movement, game = player.BodyMovement, find("GameController").GameController
local settings = find("SettingsController").SettingsController

local function velocity_after(seconds)
  wait(seconds)
  local from = player.position
  wait(0.2)
  return (player.position - from) * 5
end

local function tap(name)
  key(name, true)
  wait()
  key(name, false)
end

key("W", true)
assert(velocity_after(0.1):distance(vec(0, 0, 7)) < 0.2)
sounds()
wait(1)
local steps = hearing.counts().step
assert(steps >= 5 and steps <= 12, steps .. " steps in a second")

-- Straight from W to D, within one frame.
key("W", false)
key("D", true)
assert(velocity_after(0.5):distance(vec(7, 0, 0)) < 0.4)
tap("Left Shift")
assert(math.abs(velocity_after(0.1):length() - 11.2) < 0.2)
tap("Left Shift")

-- A key let go during a pause stops the spider, and works again afterwards.
game.State = "Paused"
key("D", false)
wait(0.1)
game.State = "Running"
assert(velocity_after(0.5):length() < 0.05)
key("D", true)
assert(velocity_after(0.1).x > 6)
movement:ResetInput()
assert(velocity_after(0.5):length() < 0.05)
movement:MobileMove({ 1, 0 })
assert(velocity_after(0.1).x > 6)
key("D", false)

-- A tap that falls between two physics steps still jumps; in the air the keys steer, up to a limit.
steer.place(vec(0, 2, -20))
frame_rate(500)
tap("Space")
wait(0.05)
frame_rate(60)
assert(movement.State == "Jumping")
key("W", true)
local flight = velocity_after(0.55)
assert(flight.z > 7.5 and flight.z < 8.6)
key("W", false)
wait(1)

settings:SetControlScheme("CharacterBased")
steer.place(vec(0, 2, 0))
key("D", true)
wait(0.75)
key("D", false)
assert(player.forward.x > 0.98 and player.position:distance(vec(0, 2, 0)) < 0.1, "turns on the spot")

-- A jump straight up: the body pitches with the flight without swinging round, and it comes down where it
-- was. With W held in the air it goes the way it faces; D sets off to its right, along a curve, since the keys
-- follow the flight path's own right.
local function jump_on_the_spot(name)
  local facing, right, from = player.forward, player.up:cross(player.forward), player.position
  tap("Space")
  wait(0.05)
  assert(movement.State == "Jumping")
  if name then key(name, true) end
  local pitch, swing = 0, 0
  wait_until(function()
    pitch = math.max(pitch, player.forward.y)
    swing = math.max(swing, math.abs(player.forward:dot(right)))
    return movement.State == "Walking"
  end, 3, "the landing")
  if name then key(name, false) end
  wait(0.5)
  local moved = player.position - from
  return pitch, swing, vec(moved:dot(right), 0, moved:dot(facing)), player.forward:dot(facing)
end
local pitch, swing, moved, facing = jump_on_the_spot()
assert(pitch > 0.8 and swing < 0.05 and moved:length() < 0.1 and facing > 0.99,
  ("pitched %.2f, swung %.2f, moved %s, faces %.2f"):format(pitch, swing, moved, facing))
pitch, swing, moved = jump_on_the_spot("W")
assert(moved.z > 2 and math.abs(moved.x) < 0.1, "W moved it " .. tostring(moved))
_, _, moved = jump_on_the_spot("D")
assert(moved.x > 0.5, "D moved it " .. tostring(moved))
settings:SetControlScheme("CameraBased")

-- A sprung plate sinks by the spider's weight over its stiffness.
local plate = spawn [[return object "Plate" {
  at = { 10, 8, 10 }, layer = "WebbedObject", BoxCollider { size = { 6, 0.5, 6 } },
  Rigidbody { useGravity = false }, SliderJoint { axis = { 0, 1, 0 }, spring = 56, damper = 12 },
}]]
steer.place(vec(10, 10, 10))
wait(3)
assert(math.abs(plate.position.y - 7.5) < 0.02 and math.abs(player.position.y - 7.75) < 0.05)

-- The ball stands in for the body, and rolls.
settings:SetArachnophobiaMode(true)
steer.place(vec(0, 2, 0))
local ball = find("Player/BallScaler/Ball")
assert(ball.active and not find("Player/Root").active)
local up = ball.up
key("W", true)
wait(0.3)
assert(ball.up:dot(up) < 0)
key("W", false)

-- A cutscene can walk the spider, whatever the keys say; a drunk one staggers, and sobers up.
start "scenes/yard.lua"
wait(0.3)
do
  local game, spider = find("GameController").GameController, find "Player"
  local function walked(seconds)
    local from = spider.position
    wait(seconds)
    return spider.position - from
  end
  key("S", true)
  game.moveInputAnimation = { 0, 0.5 }
  game:StartPlayerAnimation()
  assert(math.abs(walked(1).z - 3.5) < 0.4)
  key("S", false)
  game:StopPlayerAnimation()
  wait(0.2)
  assert(walked(0.5):length() < 0.1)

  spider.BodyMovement:SetDrunk(true)
  key("W", true)
  local stagger = walked(4)
  assert(stagger:length() > 1 and stagger:length() < 4.1 and spider.BodyMovement.State == "Walking")
  spider.BodyMovement:SetDrunk(false)
  wait(1)
  assert(walked(0.5):length() > 3.2)
  key("W", false)
end
