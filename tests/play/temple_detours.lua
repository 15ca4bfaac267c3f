-- The Twilight Temple in the wrong order, and with a lost crate.
local steer = include "lib/steer"
start "Level_2"
wait(10)
local story = service "DialogueSystem"

local function visit(name, offset)
  steer.place(find(name).position + offset)
  steer.interact()
end

for _, name in ipairs { "Statue Star", "Log Star", "Terrace Star" } do visit(name, vec(0, 0.3, 0)) end
visit("Kepi", vec(0, 0.3, -4))
steer.talk()
assert(story:QuestState "Temple/Stars" == "Success", "stars that were found unasked don't count")

-- The spider alone is too light for the plate, and Bolt brings a drowned crate back.
local crate, plate = find "Gate Crate", find "Gate Plate"
local home = crate.position
steer.place(plate.position + vec(0, 1, 0))
wait(1)
assert(not plate.WeightButton.Activated)
crate.Transform.position = vec(80, 3, -90)
for _, choices in ipairs { {}, { 2 } } do
  visit("Bolt", vec(0, 0.3, -4))
  steer.talk(choices)
end
wait(1)
assert(crate.position:distance(home) < 1, tostring(crate.position))

-- From where the web, which shortens to a share of its length, leaves the crate on the plate.
steer.place(plate.position + vec(0, 0.3, -14.5))
steer.shoot(crate)
wait_until(function() return crate.position.z < plate.position.z + 2 end, 4, "the haul")
steer.let_go()
wait(2)
assert(plate.WeightButton.Activated and find("Plate Brazier/Flame").active, tostring(crate.position))

local game = find("GameController").GameController
local function back_to_the_start()
  steer.pause()
  steer.choose "Unstick"
  wait(1.5)
  assert(game.State == "Running" and steer.player().position:distance(find("ResetPoint").position) < 2)
end

local function pull(lever, from)
  local arm = find(lever).RotationLever.lever.object
  steer.place(find(lever).position + find(lever).forward * from + vec(0, 0.3, 0))
  steer.shoot(arm.position + arm.up * 5.1)
  wait(2)
  steer.let_go()
end

-- Going back to the start undoes nothing.
back_to_the_start()
pull("Gate Lever", -9)
wait_until(function() return story:QuestState "Temple/Gate" == "Success" end, 5, "the gate")

-- A vault may be opened before Vesper has asked.
pull("Red Lever", -8)
pull("Blue Lever", -8)
wait(2)
visit("Vesper", vec(0, 0.3, -4))
steer.talk()
wait(0.2)
assert(find("QuestTracker").QuestTracker.Lines[2] == "Open the colour doors: 1/3")

-- From the sea's edge the way up is still open, with the Evening Star in hand.
story:Run "Set('Temple.violet', 1) Set('Temple.orange', 1) Set('Temple.green', 1)"
visit("Vesper", vec(0, 0.3, -4))
steer.talk()
visit("Evening Star", vec(0, 0.3, -2))
back_to_the_start()
steer.place(find("Chimney Wind").position + vec(0, 0.3, 0))
steer.jump()
wait_until(function() return story:EntryState("Temple/Beacon", 3) == "Active" end, 10, "the way up the chimney")
