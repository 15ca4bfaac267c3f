-- Skipping the tutorial, and doing its lessons before they are set.
local steer, ui, beach = include "lib/steer", include "lib/ui", include "lib/beach"

local function quest(name) return service("DialogueSystem"):QuestState(name) end
local function settings() return find("SettingsController").SettingsController end

local function arrive(device)
  steer.use(device)
  start "Level_Tutorial"
  wait_until(function() return ui.is_shown "Frame/Walk" end, 8, "the opening's end")
  wait(0.3)
end

local function skip()
  steer.pause()
  sounds()
  steer.choose "SkipTutorial"
  wait_until(function() return beach.state() == "Running" end, 3, "the skip")
  wait(0.3)
  for _, sound in ipairs(sounds()) do assert(sound ~= "snapshot:/pause", "the sounds were paused again") end
  assert(steer.player().position:distance(find("SkipTutorialRespawnPoint").position) < 1)
end

local function threads() return #find("WebController/Threads").children end

-- Before the first lesson there is no silk, and the settings bring no buttons.
arrive "gamepad"
settings():SetAdvancedBuildingMode(true)
settings():SetAlternativeQuickBuildButton(true)
beach.expect_buttons {}
local washing_lines = threads()
steer.quick_build(find "Bucket")
pad("righttrigger", 1)
wait(0.1)
assert(threads() == washing_lines and not find("WebController").WebController.WebActive)
steer.let_go()

-- The hint follows the language.
settings():SetLanguageToGerman()
beach.expect_hint("Walk", "German")
assert(not ui.is_shown "Frame/Walk/English")
settings():SetLanguageToEnglish()

-- Skipping in the middle of a lesson drops it, and hands out everything.
beach.talk_to "Marina"
beach.expect_hint "Climb"
skip()
beach.expect_hint(nil)
beach.expect_buttons { AimStick = "still", ToggleWebButton = "still", TopQuickBuildButton = "still", DeleteWebButton = "still", EmoteButton = "still" }
assert(quest "Beach/Legs" == "Unassigned" and ui.is_shown "Errand Pin/Pins/Marker1")
steer.shoot(find("Lighthouse").position + vec(0, 10, 0))
steer.let_go()
steer.quick_build()
assert(threads() == washing_lines + 1)
steer.delete(find "Thread Target")
assert(threads() == washing_lines)
wait(1.5)
beach.expect_hint(nil)
steer.pause()
assert(not ui.is_shown "SkipTutorial")
steer.resume()

-- Marina's errand is still to be had, but the captain leaves without it.
beach.talk_to "Marina"
assert(quest "Demo0.3/Tutorial/Customization" == "Active")
steer.follow { beach.at("Green", 8, 12, 10), beach.at("Green", 12, 12, 19), beach.at("Jetty", 0, 0, 1) }
beach.talk_to "Captain"
wait(2.6)
assert(beach.state() == "LevelFinished")
steer.choose "KeepExploring"
settings():SetAlternativeQuickBuildButton(false)

-- The button works with fingers and the mouse too, and is the tutorial's alone.
for _, device in ipairs { "touch", "keyboard" } do
  steer.pause()
  steer.choose "LeaveIsland"
  wait(2)
  arrive(device)
  skip()
end
steer.pause()
steer.choose "LeaveIsland"
wait(2)
start "scenes/yard.lua"
assert(not find "SkipTutorial")

-- Whoever has pulled the lever and freed the ball already is not asked to.
arrive "gamepad"
local function drop_in_on_marina()
  local marina = find "Marina"
  steer.place(marina.position + marina.forward * 4 + vec(0, 0.3, 0))
  assert(beach.state() == "Dialogue", "Marina says nothing")
  steer.talk()
end
beach.talk_to "Marina"
drop_in_on_marina()
steer.place(beach.at("Awning", 0.5, -0.2, -9), vec(0, 0, 180))
for _ = 1, 2 do drop_in_on_marina() end
beach.expect_hint "Swing"

steer.place(beach.at("Clam Rock", -3, 9.2, 2), 70)
steer.shoot(find "Lever Target")
wait_until(function() return ui.is_shown "Pearl" end, 4, "the clam to open")
steer.let_go()
steer.place(beach.at("Green", 3, 12.2, -20), 120)
steer.delete(find "Thread Target")
wait(1.5)
beach.expect_hint "Swing"

drop_in_on_marina()
beach.expect_hint "Build"
drop_in_on_marina()
assert(quest "Beach/Silk" == "Success")
beach.expect_hint "Wardrobe"
