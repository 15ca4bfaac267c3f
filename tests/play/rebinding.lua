-- Rebinding keys and buttons, and what is left of it after a restart.
local ui = include "lib/ui"

local function shown(row) return find(row .. "/Field/Slot/Binding").Text.text end
local function waiting(row) return shown(row):find "waiting for input" ~= nil end

local function open_bindings()
  start "Workshop"
  wait(0.3)
  ui.hit "Escape"
  ui.click "ControlsTab"
  ui.click "OpenBindings"
end

local function jumps_with(name)
  local player = find("Player").BodyMovement
  wait_until(function() return player.State == "Walking" end, 3)
  ui.hit(name, 0.1)
  return player.State == "Jumping"
end

-- A key in use: the other row loses it.
open_bindings()
ui.click "BindJump"
assert(waiting "BindJump")
ui.press "x"
assert(waiting "BindJump", "a gamepad button answered a keyboard's question")
ui.hit "E"
assert(shown "BindJump":find "<Keyboard>/e" and shown "BindInteract" == "missing binding")

ui.click "BindMoveUp"
ui.hit "S"
assert(shown "BindMoveUp":find "<Keyboard>/s" and shown "BindMoveDown" == "missing binding")

restart()
open_bindings()
assert(shown "BindJump":find "<Keyboard>/e" and shown "BindInteract" == "missing binding")

-- Resetting one direction resets them all.
ui.click "BindMoveLeft/Field/Reset"
assert(shown "BindMoveUp":find "<Keyboard>/w" and shown "BindMoveDown":find "<Keyboard>/s")

-- Escape cancels and no more.
ui.click "BindSprint"
ui.hit "Escape"
assert(not waiting "BindSprint" and ui.is_shown "BindingsPage")

-- A row that is hidden while it waits gives back its action and the back button.
ui.click "BindJump"
find("GameController").GameController:PauseGame()
wait(0.2)
assert(not jumps_with "Space" and jumps_with "E")
ui.hit "Escape"
ui.hit "Escape"
assert(ui.is_shown "ControlsHome")

-- The gamepad has rows of its own, and keeps a selection when the keyboard's go.
ui.click "OpenBindings"
mouse(ui.point "BindMoveUp")
wait()
ui.press "dpright"
assert(not ui.is_shown "BindMoveUp" and ui.is_shown "BindShootWeb" and ui.selected())
ui.choose "BindJump"
ui.press "start"
ui.hit "J"
assert(waiting "BindJump")
ui.press "b"
assert(shown "BindJump":find "<Gamepad>/b" and shown "BindDeleteWeb" == "missing binding" and ui.is_shown "BindingsPage")

-- A scene may end while a row waits.
ui.press "a"
assert(waiting "BindJump")
find("SceneController").SceneController:RestartScene()
wait(1.5)
assert(jumps_with "E")
