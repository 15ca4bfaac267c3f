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
local function speak_to(name, choices)
  local other = find(name)
  steer.place(other.position + other.forward * 3.5 + vec(0, 0.3, 0))
  wait(0.5)
  steer.interact()
  assert(talk.IsConversationActive, name .. " does not answer")
  steer.talk(choices)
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
steer.place { 79, 19.3, -92 }
steer.toward(vec(0, 0, 1))
wait(2.5)
assert(find("Race").RaceController.state == "Active")

-- "Back to the start" ends a race.
local race = find("Race").RaceController
steer.place(find("Race/Respawn").position)
player.Transform.position = find("Ring1").position
wait(0.1)
assert(race.state == "Running")
steer.pause()
steer.choose "Unstick"
wait(1.5)
steer.jump()
wait(2.5)
assert(race.state == "Active" and player.position:distance(find("ResetPoint").position) < 2, "the race went on")

-- A follower gets off a wall that faces the player, or that hides them.
local lulu, store = find "Lulu", find("Store").position
for _, side in ipairs { 1, -1 } do
  steer.place(store + vec(-26, 0.3, 0))
  lulu.BodyMovement:Respawn(store + vec(-9.2 * side, 7, 1), vec(0, 0, 90 * side))
  find("Lulu/Company").NPC:StartFollowing()
  wait_until(function() return lulu.position:distance(player.position) < 4 end, 15, "Lulu to leave the wall")
  steer.talk() -- She says hello.
end
local stalk = find("Great Toadstool/Toadstool").position
steer.place(vec(-70, 26.3, 64))
lulu.BodyMovement:Respawn(stalk + vec(-6, 20, 4), vec(0, 35, 90))
find("Lulu/Company").NPC:StartFollowing()
wait_until(function() return lulu.position:distance(stalk) > 30 end, 15, "Lulu to leave the stalk")

-- With both crates out at sea, Ferdi brings one back, and it opens his door.
local crate, plate = find "Pantry Crate", find "Pantry Plate"
for i, name in ipairs { "Pantry Crate", "Spare Crate" } do find(name).Transform.position = vec(i * 10, 2, 165) end
speak_to "Ferdi"
speak_to("Ferdi", { 2 })
steer.place(plate.position + vec(0, 0.3, -11))
-- A pulled crate may stop short of the plate or tumble past it; then it is pulled again from the other side,
-- from where the web, which shortens to a share of its length, leaves it in the middle.
local shortened = find("WebController").WebController.maxDistancePercentageMovableObject
for _ = 1, 3 do
  steer.shoot(crate)
  for _ = 1, 40 do
    if plate.WeightButton.Activated then break end
    wait(0.1)
  end
  steer.let_go()
  wait(2)
  if plate.WeightButton.Activated then break end
  local off = crate.position - plate.position
  off = vec(off.x, 0, off.z)
  local reach = math.max(off:length() * shortened / (1 - shortened), 4)
  steer.place(plate.position - off:normalized() * reach + vec(0, 0.3, 0), math.deg(math.atan(off.x, off.z)))
end
assert(plate.WeightButton.Activated, tostring(crate.position))

-- The tracker keeps clear of the touch controls, with the newest quest on top.
for _, name in ipairs { "Mabel", "Skipper" } do speak_to(name) end
finger(1, 640, 200)
wait(1)
finger(1)
local lines, card = find("QuestTracker").QuestTracker.Lines, find("QuestTracker/Card").RectTransform.ScreenRect
assert(lines[1] == "Dew Date" and lines[#lines] == "+2", table.concat(lines, " / "))
assert(card.y + card.height < find("ToggleWebButton").RectTransform.ScreenRect.y)

-- What was done before it was asked for is handed in at the first meeting, and the hostess can come last.
restart()
start "Level_1"
wait(0.5)
talk = service "DialogueSystem"
talk:Run "for _, fact in ipairs { 'Momo', 'Lulu', 'Pip', 'Raced', 'Door', 'Jam', 'IsletDew', 'WallDew', 'CapDew' } do Set('Meadow.' .. fact, true) end"
for _, name in ipairs { "Skipper", "Ferdi", "Bibi", "Bodo", "Mabel" } do speak_to(name) end
assert(talk:Variable "Meadow.Helped" == 4 and not find("Guests").active)
speak_to "Amelie"
assert(find("Guests").active)
