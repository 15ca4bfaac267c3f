-- At every lesson the player walks into the sea, and goes on from wherever the game puts them.
local steer, beach = include "lib/steer", include "lib/beach"
local at, ahead, expect_hint = beach.at, beach.ahead, beach.expect_hint
start "Level_Tutorial"
wait(6)
local player, talk = steer.player(), service "DialogueSystem"

local function right_of(place) return vec(0, 1, 0):cross(ahead(place)) end
local function threads() return #find("WebController/Threads").children end

local function come_ashore()
  steer.release()
  wait_until(function() return beach.state() == "Running" end, 3, "the respawn")
  wait(2)
  assert(beach.state() == "Running" and steer.state() == "Walking" and player.position.y > 0.4, "no dry land at " .. tostring(player.position))
end

--- Where to head for the sea: up a wall that stands in the way, down one that faces the sea.
local function seaward(direction)
  if player.up.y >= 0.6 then return direction end
  return direction + vec(0, player.up:dot(direction) < 0 and 1 or -1, 0)
end

--- Runs and leaps in one direction until the sea has it. The lesson stays what it was.
local function drown(direction, hint)
  wait_until(function()
    steer.head(seaward(direction))
    if steer.state() == "Walking" and player.position.y > 0.6 and player.up.y > 0.6 then steer.jump() end
    return beach.state() == "Respawn"
  end, 30, "the sea at " .. hint)
  come_ashore()
  expect_hint(hint)
end

local function back_to_the_start(hint)
  steer.pause()
  steer.choose "Unstick"
  come_ashore()
  assert(player.position:distance(find("ResetPoint").position) < 1.5)
  expect_hint(hint)
end

local function hop_along_the_towers()
  steer.look_along(ahead "Hops" + vec(0, -0.3, 0), 2)
  for _, gap in ipairs { { 5.5, 16 }, { 19.5, 29.6 }, { 33, 42 } } do
    steer.walk_to(at("Hops", 0, 14, gap[1]), { keep_going = true })
    steer.jump()
    beach.land(at("Hops", 0, 14, gap[2]))
  end
end

local function swing_across()
  beach.climb_to(at("Crossing", 0, 14, 5))
  steer.swing(find "Buoy", function() return (player.position - find("Buoy").position):dot(ahead "Crossing") > 7 end,
    { toward = ahead "Crossing", jump = true })
end

drown(right_of "Castle", "Walk")
beach.talk_to "Marina"
drown(right_of "Castle", "Climb")
beach.climb_to(at("Castle", -4, 2, -26))
beach.meet_marina()

beach.climb_to(at("Castle", 4, 14, -3))
drown(right_of "Castle", "Ceiling")
beach.climb_to(at("Castle", -4, 14, 2))
steer.look_along(ahead "Castle", 2)
steer.follow { at("Castle", -4, 14, 7), at("Castle", -4, 21, 9), at("Awning", 0.5, 0, -8.5) }
steer.jump()
beach.land()
steer.follow { at("Castle", 9, 14, 3) }
beach.meet_marina()

beach.climb_to(at("Hops", 0, 14, 2))
drown(right_of "Hops", "Jump")
beach.climb_to(at("Hops", 0, 14, 0))
hop_along_the_towers()
beach.meet_marina()

drown(right_of "Crossing", "Swing")
swing_across()
beach.meet_marina()

-- From the very start, the whole way can be gone again.
back_to_the_start "Pull"
for _, point in ipairs { at("Castle", -4, 2, -26), at("Castle", -4, 14, -10), at("Castle", 9, 14, 3), at("Hops", 0, 14, 0) } do beach.climb_to(point) end
hop_along_the_towers()
swing_across()
beach.land(at("Crossing", 0, 9, 50))
beach.climb_to(at("Clam Rock", -1, 9, -8))
drown(right_of "Clam Rock", "Pull")
beach.climb_to(at("Clam Rock", -1, 9, -2))
steer.shoot(find "Lever Target")
wait(1.5)
steer.let_go()
beach.meet_marina()

local function step_onto_a_new_bridge()
  beach.climb_to(at("Broken Pier", 0, 9.25, 27))
  steer.quick_build(find "Pier Target")
  steer.hold(0, 1)
  wait_until(function() return (player.position - at("Broken Pier", 0, 0, 38)):dot(ahead "Broken Pier") > 0 end, 6, "the bridge")
  assert(player.position.y > 9, "it left the thread")
end

drown(right_of "Broken Pier", "Build")
step_onto_a_new_bridge()

-- The bridge is cut underfoot: the way back is not on the thread that is gone.
steer.release()
local before = threads()
steer.delete(at("Broken Pier", 0, 10.9, 46))
assert(threads() == before - 1, "the bridge stands")
wait_until(function() return beach.state() == "Respawn" end, 8, "the fall from the bridge")
come_ashore()
step_onto_a_new_bridge()
wait(2)
beach.meet_marina()

-- Nor does it matter that the bridge is gone behind the player.
beach.climb_to(at("Broken Pier", 0, 12.25, 54))
steer.delete(at("Broken Pier", 0, 10.9, 46))
assert(threads() == before - 1, "the bridge stands")
drown(right_of "Broken Pier", "Delete")
beach.climb_to(at("Green", 3, 12, -18))
steer.delete(find "Thread Target")
expect_hint "Return"
beach.meet_marina()
assert(talk:QuestState "Beach/Legs" == "Success" and talk:QuestState "Beach/Silk" == "Success")

drown(right_of "Green", "Wardrobe")
