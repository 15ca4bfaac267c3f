-- A web whose every hold goes, by a pot that breaks or a pot that is switched off, goes with it, in sight
-- or out of it; one that still hangs on something stays.
local steer = include "lib/steer"
local heard = include("lib/hearing").heard
start "scenes/gap.lua"
spawn [[local props = import "prefabs/props"
        return { props.pot "Pot A" { at = { 58, 1.5, 10 } }, props.pot "Pot B" { at = { 70, 1.5, 10 } },
                 props.pot "Pot C" { at = { 58, 1.5, 2 } }, props.pot "Pot D" { at = { 70, 1.5, 2 } } }]]
wait(0.5)
steer.place({ 64, 0.5, 24 }, 180)
local presets = { threads = #find_all "WebThread", joints = #find_all "WebJoint" }

local function press(control) pad(control, 1) wait(0.05) pad(control, 0) wait(0.05) end
local function at(point, control) steer.aim_at(vec(point)) sounds() press(control) end
local function left() return #find_all "WebThread" - presets.threads, #find_all "WebJoint" - presets.joints end
local function built(threads, joints)
  local have = { left() }
  assert(have[1] == threads and have[2] == joints, have[1] .. " threads and " .. have[2] .. " joints")
end
--- From the top of one pot to the top of the other, with the fixed anchor.
local function tie(first, second)
  at(find(first).position + vec(0, 1.4, 0), "y")
  at(find(second).position + vec(0, 1.4, 0), "righttrigger")
  press "b"
end

tie("Pot A", "Pot B")
built(1, 2)
local knot = find_all("WebJoint")[presets.joints + 1].rb.object
find("Pot A").MovableObject:Break()
wait(1)
-- The knot on the other pot still holds it.
built(1, 2)
find("Pot B").MovableObject:Break()
sounds()
wait(1)
assert(not knot.alive, "the web was left at y = " .. (knot.alive and knot.position.y or 0))
built(0, 0)
assert(heard "delete_thread", "it went without a sound")

-- Out of sight it goes silently.
tie("Pot C", "Pot D")
built(1, 2)
steer.look_along(vec(0, 0, 1))
find("Pot C").MovableObject:Break()
find("Pot D"):SetActive(false)
sounds()
wait(1)
built(0, 0)
assert(not heard "delete_thread", "a web out of sight was heard going")
