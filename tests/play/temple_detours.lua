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

steer.place(plate.position + vec(0, 0.3, -11))
steer.shoot(crate)
wait_until(function() return crate.position.z < plate.position.z + 2 end, 4, "the haul")
steer.let_go()
wait(2)
assert(plate.WeightButton.Activated and find("Plate Brazier/Flame").active, tostring(crate.position))
