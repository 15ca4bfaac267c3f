-- The controls window over every kind of screen: closing it gives back what was there, and a respawn keeps it shut.
local ui, steer = include "lib/ui", include "lib/steer"

local game, player
local function begin(scene)
  start(scene)
  wait(0.5)
  game, player = find("GameController").GameController, steer.player()
end

local function toggle(opener)
  if opener == "F1" then ui.hit("F1", 0.1) else ui.press("leftstick", 0.1) end
end

-- Opens and closes the window with each of its buttons, and checks what is left.
local function open_and_close(state, hud_shown)
  for _, opener in ipairs { "F1", "leftstick" } do
    toggle(opener)
    assert(ui.is_shown "ControlsWindow" and time_scale() == 0 and game.State == state, opener .. " in " .. state)
    toggle(opener)
    assert(not ui.is_shown "ControlsWindow" and time_scale() == 1, opener .. " left " .. state .. " frozen")
    assert(game.State == state and ui.is_shown "GameplayUI" == hud_shown, opener .. " changed " .. state)
  end
end

-- In play the HUD comes back.
begin "Level_1"
open_and_close("Running", true)

-- At the level's end its window comes back, and its buttons still lead on.
game:LevelFinished()
wait(0.4)
open_and_close("LevelFinished", false)
assert(ui.is_shown "FinishedWindow" and ui.is_shown "NextIsland")
ui.choose "KeepExploring"
assert(game.State == "Running" and ui.is_shown "GameplayUI")
local from = player.position
steer.hold(0, 1)
wait(0.5)
steer.release()
assert(player.position:distance(from) > 1, "the spider stands still after the level's end")

-- A conversation keeps the screen to itself.
begin "Workshop"
local talk = service "DialogueSystem"
steer.walk_up_to("Tilda", vec(8, 0, -3))
wait(0.2)
open_and_close("Dialogue", false)
assert(talk.IsConversationActive and ui.is_shown "NpcLine")
talk:StopConversation()
wait(0.2)
assert(game.State == "Running" and ui.is_shown "GameplayUI")

-- So does a cutscene.
game:StartCutscene()
wait(0.2)
open_and_close("Cutscene", false)
game:EndCutscene()
assert(ui.is_shown "GameplayUI")

-- Behind a respawn's fade the press does nothing, and the game comes back running.
wait(1)
player.Transform.position = vec(0, -60, 0)
wait_until(function() return game.State == "Respawn" end, 3, "a respawn")
for _, opener in ipairs { "F1", "leftstick" } do
  toggle(opener)
  assert(not ui.is_shown "ControlsWindow", opener .. " opened the window during a respawn")
end
wait_until(function() return time_scale() == 1 end, 3, "the fade back")
assert(game.State == "Respawn")
ui.hit("F1", 0)
assert(not ui.is_shown "ControlsWindow" and time_scale() == 1)
wait_until(function() return game.State == "Running" end, 3, "the end of the respawn")
assert(ui.is_shown "GameplayUI" and time_scale() == 1)

-- The fanfare plays once for each finish on every island, however the controls window over the level's last window
-- is closed, and after a respawn behind it.
local counts = include("lib/hearing").counts
for _, island in ipairs { "Level_Tutorial", "Level_1", "Level_2" } do
  begin(island)
  sounds()
  game:LevelFinished()
  wait(0.4)
  for _, ways in ipairs { { "F1", "F1" }, { "leftstick", "leftstick" }, { "F1", "Escape" }, { "leftstick", "b" } } do
    local open, close = table.unpack(ways)
    if open == "F1" then ui.hit(open, 0.1) else ui.press(open, 0.1) end
    assert(ui.is_shown "ControlsWindow", open .. " opened no controls window on " .. island)
    if close == "F1" or close == "Escape" then ui.hit(close, 0.1) else ui.press(close, 0.1) end
    assert(not ui.is_shown "ControlsWindow" and ui.is_shown "FinishedWindow", close .. " on " .. island)
  end
  player.Transform.position = player.position - vec(0, 200, 0)
  wait_until(function() return game.State == "Respawn" end, 3, "a respawn on " .. island)
  wait_until(function() return game.State == "LevelFinished" and ui.is_shown "FinishedWindow" end, 4, "the window back on " .. island)
  wait(0.5)
  local fanfares = counts().level_finished or 0
  assert(fanfares == 1, ("the fanfare played %d times on %s"):format(fanfares, island))
end
