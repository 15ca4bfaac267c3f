-- The workshop's villagers: talking, following, a daily round, and all that a conversation can do to the game.
local ui, steer = include "lib/ui", include "lib/steer"
local hearing = include "lib/hearing"

start "Workshop"
wait(0.3)
local talk, game, player = service "DialogueSystem", find("GameController").GameController, steer.player()
local village = find("Village").position

local function file()
  local names = {}
  for _, follower in ipairs(player.FollowerManager.followers) do table.insert(names, follower.parent.name) end
  return table.concat(names, " ")
end

local function approach(name)
  steer.walk_to(find(name), { within = 4 })
  wait_until(function() return find(name .. "/Overhead/Prompt").active end, 1.5, name .. "'s prompt")
end

-- Presses on until the line is gone.
local function read_on()
  local line = talk.Line
  wait_until(function()
    ui.hit("E", 0.05)
    return not talk.IsConversationActive or talk.Line ~= line or #talk.Responses > 0
  end, 2, "the next line")
end

local function answer(number)
  read_on()
  wait(0.3)
  ui.click("Response " .. number)
end

local function ask_fritz(number)
  approach "Fritz"
  ui.hit "E"
  assert(ui.is_shown "NpcLine", "a character without a bubble speaks on the card")
  answer(number)
end

-- Anton speaks in his bubble, waves, and hands out the quest that his marker promised.
steer.place(village + vec(12, 0, 2), 90)
assert(find("Anton/Overhead/Pins/Marker1").active and not find("Anton/Overhead/Prompt").active)
approach "Anton"
sounds()
ui.hit("E", 0.6)
assert(game.State == "Dialogue" and find("Anton/Overhead/Bubble").active and not ui.is_shown "NpcLine")
assert(find("Anton").Animator.CurrentState == "Hi")
local heard = table.concat(sounds(), " ")
assert(heard:find "ant/speak_loop" and not heard:find "emote_hi", heard)
assert(player.forward:dot((find("Anton").position - player.position):normalized()) > 0.95)
answer(1)
ui.hit("E", 0.05)
assert(not talk.IsConversationActive, "the press that comes too late starts the talk again")
assert(talk:QuestState "Workshop/Outing" == "Active" and not find("Anton/Overhead/Pins/Marker1").active)

-- A respawn from beside him takes the prompt away too.
approach "Anton"
game:ResetPlayer()
wait(1.2)
assert(not find("Anton/Overhead/Prompt").active)

-- The babies join in single file, and follow up a wall.
local function collect(...)
  for _, name in ipairs { ... } do steer.walk_to(find(name), { within = 3 }) end
  wait(0.1)
end
steer.place(village + vec(-2, 0, -6), 270)
collect("Pip", "Pop", "Pup")
assert(file() == "Pip Pop Pup", file())
assert(talk:Variable "Workshop.Babies" == 3)

local stump = find("Lookout").position
steer.walk_to(stump + vec(0, 0, 10))
wait_until(function()
  steer.toward(player.up.y > 0.7 and find("View").position - player.position or vec(0, 1, 0))
  return talk.IsConversationActive
end, 12, "the climb")
steer.release()
wait(0.5)
for _, name in ipairs { "Pip", "Pop", "Pup" } do assert(find(name).position.y > 6, name .. " stayed below") end
assert(player.Animator.CurrentState == "Celebrate" and find("Opa").Animator.CurrentState == "Celebrate")
assert(game.State == "Dialogue" and talk:QuestState "Workshop/Outing" == "Success")
read_on()

-- The player's respawn loses all three, and they can be fetched again.
assert(file() == "Pip Pop Pup")
game:ResetPlayer()
wait(1.2)
assert(file() == "" and talk:Variable "Workshop.Babies" == 0)
for _, name in ipairs { "Pip", "Pop", "Pup" } do
  assert(not find(name .. "/Company").NPC.IsFollowing and find(name).position:distance(player.position) > 20, name)
end
for place, name in ipairs { "Pip", "Pop", "Pup" } do find(name).BodyMovement:Respawn(village + vec(-2 - 6 * place, 0, -8), 0) end
steer.place(village + vec(-2, 0, -6), 270)
collect("Pip", "Pop", "Pup")
assert(file() == "Pip Pop Pup", file())

-- One that respawns by itself leaves the file, which closes up.
find("Pop").BodyMovement:Respawn()
assert(file() == "Pip Pup" and find("Pup").BodyMovement.FollowTarget.object.parent.name == "Pip")
find("Pip"):Destroy()
wait()
assert(file() == "Pup" and find("Pup").BodyMovement.FollowTarget.object.name == "Player")
game:ResetPlayer()
wait(1.2)
assert(file() == "" and not find("Pup/Company").NPC.IsFollowing)

-- Bruna stops for the player, waits a moment after the parting, and flies on.
local bruna = find "Bruna"
local function distance_in(seconds, who)
  local from = who.position
  wait(seconds)
  return who.position:distance(from)
end
assert(distance_in(1, bruna) > 2)
steer.place(bruna.position + bruna.right * 4)
assert(distance_in(1, bruna) < 0.1 and bruna.forward:dot((player.position - bruna.position):normalized()) > 0.9)
steer.place(village + vec(8, 0, 4))
assert(distance_in(0.8, bruna) < 0.1)
wait(1)
assert(distance_in(1, bruna) > 2)

-- Fritz knows the rest of the script functions.
sounds()
ask_fritz(1)
assert(game.State ~= "Dialogue" and talk.Line:find "01:15.5" and hearing.heard "race_start")
assert(player.Animator.CurrentState == "No")
read_on()
wait(1.6)
assert(game.State == "Running" and steer.state() == "Walking")
ask_fritz(2)
assert(file() == "Fritz")
ask_fritz(3)
assert(file() == "" and find("Fritz").BodyMovement.playerInteraction == "LookAt")
ask_fritz(4)
read_on()
wait(1)
ui.hit "E"
assert(not talk.IsConversationActive and not find("Fritz/Overhead/Prompt").active)

-- With nobody to act on, or no such state, nothing happens.
talk:Run "PerformEmoteNPC('Hi', true); SetCanInteract(true); StartFollowing(true); SetGameState('paused'); SetGameState('11')"
assert(game.State == "Running")
talk:Run "SetGameState('8')"
assert(game.State == "Trailer")

-- A walker that goes along with the player returns to the nearest point of its path.
start "scenes/yard.lua"
player = steer.player()
spawn [[return import("prefabs/characters").ant "Rover" { path = { { -20, 2, 20 }, { 0, 2, 20 }, { 20, 2, 20 } }, follows = true }]]
wait(1)
steer.walk_to(find "Rover", { within = 5 })
assert(file() == "Rover")
steer.walk_to(vec(18, 2, 6))
steer.place(vec(-25, 2, -25))
local round = find("Rover/Company").WalkingNPC
wait_until(function() return round.isReturningToPath end, 2, "the parting")
local waypoint = find("Rover's round/Waypoint")
assert(file() == "" and waypoint.position.x % 20 == 0 and not waypoint.SplineFollower.follow)
wait_until(function() return waypoint.SplineFollower.follow end, 10, "the return to the path")
assert(find("Rover").position:distance(waypoint.position) < 3.2 and distance_in(1.5, waypoint) > 1)
