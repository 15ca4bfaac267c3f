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

--- The controls that a page of how to play shows beside its lessons, for one scheme, as pictures.
local function help_shows(page, scheme)
  local prompts, pictures = service "InputPrompts", ""
  local function visit(object, inside)
    inside = inside or object.name == scheme .. "Help"
    if inside and object.name == "Keys" then
      pictures = pictures .. object.Text.text:gsub("<style=(.-)>", function(action) return prompts:SpriteTags(action) end)
    end
    for _, child in ipairs(object.children) do visit(child, inside) end
  end
  visit(find(page))
  return pictures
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

-- Escape cancels and no more: each row shows again what it showed, one direction or a gap.
for _, row in ipairs { "BindMoveUp", "BindInteract", "BindSprint" } do
  local before = shown(row)
  ui.click(row)
  assert(waiting(row))
  ui.hit "Escape"
  assert(shown(row) == before, row .. " shows " .. shown(row) .. " after a cancel, not " .. before)
end
assert(ui.is_shown "BindingsPage")

-- A click on another row while one waits: that row waits instead, and the first keeps its key. A click on the
-- waiting row itself is the left button.
local jump_key = shown "BindJump"
ui.click "BindJump"
ui.click "BindSprint"
assert(waiting "BindSprint" and shown "BindJump" == jump_key, "Jump shows " .. shown "BindJump")
ui.hit "K"
assert(shown "BindSprint":find "<Keyboard>/k" and shown "BindJump" == jump_key)
ui.click "BindSprint"
ui.click "BindSprint"
assert(shown "BindSprint":find "<Mouse>/left", "Sprint shows " .. shown "BindSprint")
ui.click "BindSprint/Field/Reset"
assert(shown "BindSprint":find "<Keyboard>/left shift")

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

-- On the gamepad, how to play shows every emote wheel.
ui.hit "Escape"
ui.click "ControlsTab"
ui.click "OpenControls"
ui.press "dpdown"
for _, button in ipairs { "dpup", "dpdown", "dpleft", "dpright" } do
  assert(help_shows("ControlsPage", "Gamepad"):find("<Gamepad>/" .. button, 1, true), button .. " is not shown")
end

-- The button that closes how to play can't open it, nor can photo mode's button be the player's.
ui.press "b"
ui.choose "OpenBindings"
ui.choose "BindShowControls"
ui.press "b"
assert(shown "BindShowControls":find "closes the window" and ui.is_shown "BindingsPage")
ui.press "back"
assert(shown "BindShowControls":find "opens photo mode")

-- Unplugging the gamepad ends the wait for its buttons, and the page answers the keyboard at once.
plug_pad(false)
wait(0.2)
assert(shown "BindShowControls":find "<Keyboard>/f1")
ui.click "BindEmoteWheel3"
assert(waiting "BindEmoteWheel3")

-- Photo mode's and the console's keys are refused with a word, in each language; the row waits on.
for _, refused in ipairs { { "P", "opens photo mode" }, { "`", "opens the console" }, { "F12", "opens the console" } } do
  ui.hit(refused[1])
  assert(shown "BindEmoteWheel3":find(refused[2]), refused[1] .. " was not refused")
end
ui.hit "7"
assert(shown "BindEmoteWheel3":find "<Keyboard>/7")
find("SettingsController").SettingsController:SetLanguage(1)
ui.click "BindEmoteWheel3"
ui.hit "P"
assert(shown "BindEmoteWheel3":find "öffnet den Fotomodus")
ui.hit "Escape"
find("SettingsController").SettingsController:SetLanguage(0)

-- Every wheel has its row; the key given to the third is shown on how to play and opens that wheel.
assert(shown "BindEmoteWheel3":find "<Keyboard>/7" and shown "BindEmoteWheel4":find "<Keyboard>/4")
ui.hit "Escape"
ui.click "OpenControls"
for _, number in ipairs { 1, 2, 7, 4 } do
  assert(help_shows("ControlsPage", "KeyboardAndMouse"):find("<Keyboard>/" .. number, 1, true), number .. " is not shown")
end
ui.hit "Escape"
ui.hit "Escape"
wait_until(function() return find("Player").BodyMovement.State == "Walking" end, 3)
key("7", true)
wait(0.2)
assert(find("EmoteController").EmoteController.OpenEmoteWheel == find("EmoteWheel3").EmoteWheel)
key("7", false)

-- A list shown again scrolls to the row it kept selected, though the gamepad has fewer rows above it.
wait_until(function() return find("GameController").GameController.State == "Running" end, 5)
ui.hit "Escape"
ui.click "ControlsTab"
ui.click "OpenBindings"
for _ = 1, 20 do ui.hit("Down", 0.05) end
ui.hit "Escape"
ui.press "dpdown"
ui.choose "OpenBindings"
local row, list = find("BindShowControls").RectTransform.ScreenRect, find("Bindings").RectTransform.ScreenRect
assert(ui.selected() == find "BindShowControls", "the last row is no longer selected")
assert(row.y >= list.y and row.y + row.height <= list.y + list.height, "the selected row is scrolled out of sight")
