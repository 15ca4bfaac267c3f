-- Crates against the plate and the doors: a long pull that lands where the web ends, and a door that closes on one.
local steer, haul = include "lib/steer", include "lib/haul"
start "Workshop"
wait(0.5)
local player, webs = steer.player(), find("WebController").WebController

-- From near the end of the web's reach, the crate comes no closer than where the web goes slack, so a player
-- who stands that far behind the plate gets the crate on it.
local REACH = 50
local crate = spawn [[return import("prefabs/props").crate "Far Crate" { at = { 60, 1.5, -45 } }]]
local stand = vec(60, 0, -45 - REACH)
local slack = REACH * webs.maxDistancePercentageMovableObject
local plate = spawn(([[return import("prefabs/puzzles").weight_button "Far Plate" { at = { 60, 0, %f } }]]):format(stand.z + slack))
wait(1)
steer.place(stand + vec(0, 0.5, 0))
haul.shoot_at(crate.position)
local nearest = math.huge
for _ = 1, 150 do
  wait(0.02)
  nearest = math.min(nearest, crate.position:distance(player.position))
end
haul.let_go()
wait(1)
assert(nearest > slack - 1.5, ("it came to %.1f of the spider, the web goes slack at %.1f"):format(nearest, slack))
assert(plate.WeightButton.Activated, tostring(crate.position))

-- A crate balanced in a doorway as the door shuts is tipped off the leaf, and stays free to be pulled away.
local lever = find("Lever").RotationLever
local arm, door = lever.lever.object, find("LeverDoor").SlidingDoor
local function knob() return arm.position + arm.up * 5.1 end
steer.place(vec(18, 0.5, -42))
haul.pull(knob(), function() return lever.Activated end, "the lever")
wait_until(function() return door.state == "Open" end, 3, "the door to open")
local boxed = spawn [[return import("prefabs/props").crate "Doorway Crate" { at = { 18, 1.6, -14 }, rotation = 45 }]]
wait(1)
steer.place(vec(21, 0.5, -19), 180)
haul.pull(knob(), function() return not lever.Activated end, "the lever back")
local highest = 0
wait_until(function()
  highest = math.max(highest, boxed.position.y)
  return door.state == "Closed"
end, 4, "the door to close")
wait(2)
local rest = boxed.position
assert(highest < 4 and rest.y < 1.7 and math.abs(rest.z + 14) > 2.5, ("it rose to %.1f and lies at %s"):format(highest, tostring(rest)))
steer.place(vec(18, 0.5, rest.z + (rest.z < -14 and -16 or 16)))
haul.pull(boxed.position, function() return boxed.position:distance(rest) > 3 end, "the crate to come away")
