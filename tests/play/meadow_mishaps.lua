-- Toadstool Meadow can be finished whatever goes wrong, and in whatever order.
local steer = include "lib/steer"
start "Level_1"
wait(0.5)
local player, talk, game = steer.player(), service "DialogueSystem", find("GameController").GameController
local pip, stack = find "Pip", vec(-156, 14, -62)

local function follows() return find("Pip/Company").NPC.IsFollowing end
local function fetch_pip()
  steer.place(stack + vec(7, 0.3, 0), 270)
  steer.walk_to(pip, { within = 2 })
  wait(0.2)
  assert(follows(), "Pip does not come along")
end
local function speak_to(name)
  local other = find(name)
  steer.place(other.position + other.forward * 3.5 + vec(0, 0.3, 0))
  wait(0.5)
  steer.interact()
  assert(talk.IsConversationActive, name .. " does not answer")
  steer.talk()
end

-- Pip cannot follow a swing. If he falls into the sea, he waits on his rock again.
fetch_pip()
player.Transform.position = vec(-100, 14.5, -62)
wait(4)
assert(pip.position.x < -140, "Pip needs no bridge")
pip.Transform.position = vec(-134, -3, -62)
wait(0.5)
assert(not follows() and pip.position:distance(stack) < 2, tostring(pip.position))

-- Nor is he lost with a bridge that is cut under him.
fetch_pip()
steer.walk_to { -148, 14, -62 }
steer.quick_build { -120, 14, -62 }
steer.walk_to { -127, 14, -62 }
wait(0.5)
assert(pip.position.x > -143, "Pip is not on the bridge")
local threads = #find("WebController/Threads").children
steer.delete { -138, 14, -62 }
assert(#find("WebController/Threads").children == threads - 1)
wait(8)
assert(pip.position:distance(stack) < 2 and player.position.y > 0 and game.State == "Running", tostring(pip.position))

-- A respawn leaves him where he is, and he joins again.
fetch_pip()
game:RespawnPlayer(find "ResetPoint")
wait(1.5)
assert(not follows())
fetch_pip()

-- The race starts in the air only: the first wreath is out of reach from the stump.
speak_to "Bibi"
steer.place { 79, 19.3, -68 }
steer.toward(vec(0, 0, 1))
wait(2.5)
assert(find("Race").RaceController.state == "Active")

-- What was done before it was asked for is handed in at the first meeting, and the hostess can come last.
talk:Run "for _, fact in ipairs { 'Momo', 'Lulu', 'Pip', 'Raced', 'Door', 'Jam', 'IsletDew', 'WallDew', 'CapDew' } do Set('Meadow.' .. fact, true) end"
for _, name in ipairs { "Skipper", "Ferdi", "Bodo", "Mabel" } do speak_to(name) end
assert(talk:Variable "Meadow.Helped" == 4 and not find("Guests").active)
speak_to "Amelie"
assert(find("Guests").active)
