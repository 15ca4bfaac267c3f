-- Anchors, bridges, fans, splits, quick builds and deletions, all by gamepad.
local steer = include "lib/steer"
local heard = include("lib/hearing").heard
start "scenes/gap.lua"
wait(0.5)
local player, webs = steer.player(), find("WebController").WebController
local presets = { threads = #find_all "WebThread", joints = #find_all "WebJoint" }

local function press(control) pad(control, 1) wait(0.05) pad(control, 0) wait(0.05) end
local function at(point, control) steer.aim_at(vec(point)) sounds() press(control) end
local function built(threads, joints)
  local have = { #find_all "WebThread" - presets.threads, #find_all "WebJoint" - presets.joints }
  assert(have[1] == threads and have[2] == joints, have[1] .. " threads and " .. have[2] .. " joints")
end
local function newest(class) return find_all(class)[#find_all(class)] end

press "b" -- With nothing to delete.

-- A chain with the moving anchor: the first link is the bridge.
at({ 30, 12, 38.3 }, "leftshoulder")
assert(webs.MovingAnchorActive and heard "attach_anchor")
at({ 30, 12, 38 }, "righttrigger")
assert(heard "cant_build")
at({ 30, 11.7, 60 }, "righttrigger")
built(1, 2)
local bridge = newest "WebThread"
at({ 40, 30, 50 }, "righttrigger")
built(2, 3)
press "b"
assert(not webs.WebAnchorActive)
built(2, 3)

-- Deleting the second link takes its loose end along.
at(newest("WebThread").object.position, "b")
built(1, 2)

-- A thread onto the bridge splits it; deleting that thread makes it one again.
at({ 24, 30, 50 }, "y")
at(bridge.object.position, "righttrigger")
built(3, 4)
assert(not bridge.alive and webs.FixedAnchorActive)
local knot = newest("WebJoint").rb
wait_until(function() return knot.IsSleeping end, 12, "the web to come to rest")
-- The fixed anchor stays, so further threads fan out from it.
at({ 25, 12, 37 }, "righttrigger")
at({ 35, 12, 37 }, "righttrigger")
built(5, 6)
press "b"
local hub = find_all("WebJoint")[presets.joints + 3]
assert(#hub.attachedWebThreads == 3)
at(hub.rb.object.position, "b")
built(1, 2)

-- Over the bridge and halfway back; then it is deleted underfoot, and the spider falls and walks on.
steer.look_along(vec(0, -0.3, 1))
steer.walk_to({ 30, 12, 50 })
assert(player.parent.tag == "Web")
steer.walk_to({ 30, 12, 64 })
steer.walk_to({ 30, 12, 50 })
at({ 30, 11.9, 46 }, "b")
built(0, 0)
wait_until(function() return steer.state() == "Walking" and player.position.y < 1 end, 3, "the fall")
steer.walk_to({ 36, 0, 50 })

-- Quick build starts at the feet.
at({ 48, 8, 50 }, "rightshoulder")
built(1, 2)
assert(newest("WebThread").WebJoints[1].rb.object.position:distance(player.position) < 1)

-- An anchor that goes with its pot builds nothing, and the next one works.
steer.place({ 68, 0.5, 12 })
at(find("Web Pot").position, "y")
find("Web Pot").MovableObject:Break()
wait(0.1)
at({ 64, 0, 20 }, "righttrigger")
built(1, 2)
at(find("Web Crate").position, "y")
at({ 58, 0, 20 }, "righttrigger")
built(2, 4)
assert(find("Web Crate").layer == "WebbedObject")
press "b"
at(newest("WebThread").object.position, "b")
assert(find("Web Crate").layer == "Movable")

-- Under keyboard and mouse the anchor keys work too.
steer.aim_at(vec(64, 0, 20))
key("R", true) wait(0.05) key("R", false) wait(0.05)
assert(webs.FixedAnchorActive)
