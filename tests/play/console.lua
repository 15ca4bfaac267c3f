-- Every command of the console, typed, and the ways back to play.
local console = include "lib/console"
local run, hit = console.run, console.hit
start "scenes/aunt.lua"
wait(0.3)
local game, player = find("GameController").GameController, find "Player"
local function expect(state, open)
  assert(game.State == state and console.state().showConsole == open, game.State)
  assert(console.state().input == "")
end

run "help"
assert(console.state().showHelp)
run "set_coins 3"
run "add_coins 5"
run "add_coins 5x"
assert(find("CoinsText").Text.text == "8")
-- A quick hand types a whole line within one frame, the return key too.
for letter in ("set_coins 4"):gmatch "." do text(letter) end
key("Return", true)
wait()
key("Return", false)
wait()
assert(game.coins == 4, "the line ran short")
expect("Debugging", true)
run "set_coins -1"
assert(game.coins == -1)
expect("Debugging", true)
assert(player.position:distance(vec(0, 2, 0)) < 0.6 and time_scale() == 1, "typing has worked the game")

local dialogue = service "DialogueSystem"
for _, step in ipairs { { "start", "Active" }, { "finish", "Success" }, { "reset", "Unassigned" } } do
  run(step[1] .. "_quest shop/bell")
  assert(dialogue:QuestState "Workshop/Bell" == step[2], step[1])
end
run "start_quest nonesuch"
run "move_to nobody"
run "move_to 10 -4"
expect("Debugging", true)
assert(player.position:distance(vec(0, 2, 0)) < 0.6)

local anchor = find "CameraAnchor"
for _, step in ipairs {
  { "world_offset 1.5 0 0", vec(1.5, 2.7, 0) }, { "spider_offset 0 5 0", vec(1.5, 5, 0) },
  { "camera_offset 0 1e0 0", vec(1.5, 6, 0) }, { "reset_camera", vec(0, 2.7, 0) },
} do
  run(step[1])
  wait(0.1)
  assert((anchor.position - player.position):distance(step[2]) < 0.1, step[1])
end

-- The crosshair rests on the floor, some way ahead. The aim is taken in the physics steps, and a frame may
-- come before the next one.
local function bead_shown()
  wait(0.05)
  return find("TargetBead").active
end
run "set_web_distance 2"
assert(not bead_shown())
run "set_web_distance 80"
assert(bead_shown())
run "crosshairs"
assert(not bead_shown())
run "crosshairs"
assert(bead_shown())

run "move_to 10 2 -4"
expect("Running", false)
assert(player.position:distance(vec(10, 2, -4)) < 0.6)
run "move_to agathe"
expect("Running", false)
assert(player.position:distance(vec(-20, 2, 20)) < 2)

run "free_look"
expect("FreeLook", false)
console.open()
hit "Escape"
expect("FreeLook", false)
run "reset_player"
expect("Respawn", false)
wait_until(function() return game.State == "Running" end, 2)
assert(player.position:distance(vec(0, 2, 0)) < 0.6 and not find("FreeLookCamera").active and time_scale() == 1)

-- Escape closes it without pausing, and it doesn't open over a pause.
console.open()
hit("x", "x")
hit "Escape"
expect("Running", false)
hit "Escape"
console.open()
expect("Paused", false)
wait(0.4)
hit "Escape"

-- It gives way to a respawn, and the controls window doesn't leave time stopped.
console.open()
game:RespawnPlayer(find "ResetPoint")
wait_until(function() return game.State == "Running" end, 2)
expect("Running", false)
console.open()
hit "F1"
run "move_to 0 2 5"
assert(game.State == "Running" and time_scale() == 1 and game.activeMenuWindow == "None")

game.resetPoint = nil
run "reset_player"
expect("Debugging", false)
hit "Escape"
expect("Running", false)
