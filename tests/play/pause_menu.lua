-- The pause canvas beside the game controller: music, resuming from inside a page, the map, and the level's end.
local ui = include "lib/ui"
local heard = include("lib/hearing").heard

start "Workshop"
wait(0.5)
local game = find("GameController").GameController

sounds()
ui.press "start"
assert(game.State == "Paused" and heard "music/menu")
wait(3)
ui.choose "Resume"
assert(game.State == "Running" and heard "music/level1", "the level's music did not return")

ui.press "start"
ui.choose "OpenMap"
local x = ui.point "You"
pad("leftx", 1)
wait(0.3)
pad("leftx", 0)
assert(ui.point "You" < x - 20, "the map did not move")

-- The pause button resumes from any page. The page is still there next time, and back closes only it.
ui.press "start"
assert(game.State == "Running" and not find("MapRig").active)
ui.press "start"
assert(ui.is_shown "MapPage" and find("MapRig").active and ui.selected())
ui.press "b"
assert(game.State == "Paused" and ui.is_shown "MapHome" and not find("MapRig").active)
ui.press "b"
assert(game.State == "Running")

assert(not heard "level_finished")
game:LevelFinished()
assert(heard "level_finished")
wait(0.4)
ui.choose "KeepExploring"
assert(game.State == "Running" and not ui.is_shown "FinishedWindow")

-- A long list of quests scrolls with a stick.
start "Workshop"
for _, quest in ipairs { "Workshop/Bell", "Workshop/Outing", "Meadow/Babies", "Meadow/Race", "Meadow/Jam", "Meadow/Dew" } do
  service("DialogueSystem"):StartQuest(quest)
end
wait(0.2)
ui.press "start"
ui.press "rightshoulder"
local list = find("QuestList/Quests").ScrollView
assert(list.Scrolled == 0)
pad("righty", 1)
wait(0.2)
assert(list.Scrolled > 20 and ui.selected())
