-- The race between the towers: opened by its lever, lost by landing, won by swinging.
local steer, haul, hearing = include "lib/steer", include "lib/haul", include "lib/hearing"
start "Workshop"
wait(0.5)
local player, game, race = steer.player(), find("GameController").GameController, find("Race").RaceController
local function variable(name) return service("DialogueSystem"):Variable(name) end
local function shown()
  local rings = ""
  for _, ring in ipairs(find("Rings").children) do rings = rings .. (ring.active and "o" or ".") end
  return rings
end
local function run_to_start()
  steer.aim_at(vec(30, 30, 50))
  steer.toward(vec(0, 0, 1))
  wait_until(function() return race.state == "Running" end, 2, "the start")
end

assert(race.state == "Inactive" and shown() == "...")
local arm = find("RaceLever").RotationLever.lever.object
steer.place(vec(16, 0.5, 24))
haul.pull(arm.position + arm.up * 5.1, function() return race.state == "Active" end, "the lever")
assert(shown() == "o..")

steer.place(find("Race/Respawn").position)
run_to_start()
assert(shown() == ".oo" and race.checkpointCounter == 1 and find("Clock").active)
-- At full tilt, as in a race: landing back in the first ring would start the race again.
steer.jump()
wait_until(function() return steer.state() == "Jumping" end, 1, "the leap")
steer.release()
wait_until(function() return race.state == "Active" end, 4, "the landing")
assert(game.State == "Respawn" and variable "Race.Finished" == false and shown() == "o.." and not find("Clock").active)
wait_until(function() return game.State == "Running" end, 3, "the fade")
wait(0.5)
assert(player.position:distance(find("Race/Respawn").position) < 0.6 and race.state == "Active")
assert(hearing.counts().quest_progress_decrement == 1)

run_to_start()
local started = now()
steer.jump()
wait(0.3)
pad("righttrigger", 1)
wait_until(function() return race.state == "Active" end, 4, "the finish")
local heard = hearing.counts()
assert(variable "Race.Finished" == true and math.abs(variable "Race.TimePlayer" - (now() - started)) < 0.05)
assert(heard.quest_complete == 1 and heard.quest_progress_increment == 3 and shown() == "o..")
haul.let_go()
steer.release()
wait_until(function() return steer.state() == "Walking" end, 3, "the last landing")
assert(game.State == "Running" and variable "Race.Finished" == true)

-- Two of the player's colliders that enter a ring together count once; going under loses the race.
spawn [[return object "Twin" { at = { 30, 16, 38 }, tag = "Player", Rigidbody { isKinematic = true }, SphereCollider {}, SphereCollider {} }]]
wait(0.1)
assert(race.state == "Running" and race.checkpointCounter == 1)
find("Twin"):Destroy()
player.BodyMovement:Respawn(vec(0, 1, -200), 0)
wait_until(function() return race.state == "Active" end, 1, "the splash")
assert(variable "Race.Finished" == false)
wait_until(function() return game.State == "Running" end, 3, "the fade")

-- Opened again while under way and then finished at its start ring: the race ends won, a ring still shows, and
-- the race can be won again.
start "scenes/lap.lua"
wait(0.5)
race = find("Race").RaceController
race:ActivateRace()
steer.walk_to(vec(0, 2, 9), { within = 0.5 })
assert(race.state == "Running" and shown() == ".o")
race:ActivateRace() -- As the lever or a conversation would.
assert(race.state == "Running" and shown() == "o.")
sounds()
steer.walk_to(vec(0, 2, 3), { within = 0.5 })
assert(variable "Race.Finished" == true and hearing.counts().quest_complete == 1)
assert(shown() == "o.", "the start ring is not shown again")
-- It showed up round the spider, which had not run into it: no new run starts until the spider does.
assert(race.state == "Active", "a run started by itself")
steer.walk_to(vec(0, 2, 9), { within = 0.5 })
assert(race.state == "Running", "the start ring doesn't start the next run")
steer.walk_to(vec(0, 2, 23), { within = 0.5 })
assert(race.state == "Active" and hearing.counts().quest_complete == 1 and shown() == "o.")
