-- Whatever cuts in on whatever, the game comes back running, with its camera and its sounds.
local ui, steer, console = include "lib/ui", include "lib/steer", include "lib/console"

start "scenes/yard.lua"
wait(0.3)
local game, player = find("GameController").GameController, steer.player()
local function back_in(state)
  wait_until(function() return game.State == "Respawn" end, 3, "a respawn")
  wait_until(function() return game.State == state end, 3, state)
  assert(time_scale() == 1)
end
local function fall() player.Transform.position = vec(0, -60, 0) end

-- "Back to the start" resumes; it must not leave the game half paused, even when nothing was.
ui.press "start"
ui.steer_to "Unstick"
ui.press("a", 0)
back_in "Running"
assert(game.activeMenuWindow == "None")
game:ResetPlayer()
back_in "Running"
assert(game.activeMenuWindow == "None")

console.run "free_look"
assert(find("MainCamera").CameraBrain.IsBlending)
fall()
back_in "Running"
assert(not find("FreeLookCamera").active)

-- The controls window stops time; what hides it starts time again.
game:RespawnPlayer(find "ResetPoint")
wait_until(function() return time_scale() == 1 end, 1)
ui.hit("F1", 0)
back_in "Running"
game:StartDialogue()
ui.hit("F1", 0.1)
game:EndDialogue()
assert(time_scale() == 1 and game.activeMenuWindow == "None")

game:LevelFinished()
fall()
back_in "LevelFinished"
wait(0.5)
ui.choose "KeepExploring"
assert(game.State == "Running")
