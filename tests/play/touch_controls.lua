-- The on-screen controls themselves: their curves, their guard, and when they hide and come back.
local ui, steer = include "lib/ui", include "lib/steer"

start "scenes/yard.lua"
wait(0.3)
local player, controls = steer.player(), find("MobileControls").MobileControls
local settings, look = find("SettingsController").SettingsController, find("CameraPivot").CameraMouseLook
local webs, game = find("WebController").WebController, find("GameController").GameController

local function scale() return find("LeftHand").Transform.localScale.x end
local function speed()
  wait(0.3)
  local from = player.position
  wait(0.2)
  return player.position:distance(from) * 5
end

-- Past its dead zone the stick rises evenly; a second finger looks round meanwhile, and a third is ignored.
steer.use "touch"
steer.hold(0, 0.15)
assert(speed() < 0.01)
steer.hold(0, 1)
wait()
steer.hold(0, 0.1)
assert(speed() < 0.2)
steer.hold(0, 0.6)
assert(math.abs(speed() - 3.5) < 0.2)
finger(5, 700, 200)
finger(6, 800, 200)
wait()
finger(5, 828, 200)
finger(6, 600, 200)
assert(speed() > 3 and math.abs(look.mouseLook.x - 31.2) < 0.1, "turned to " .. look.mouseLook.x)
finger(6)

-- Busy thumbs guard their buttons, unless multi-touch is on.
ui.tap "PauseButton"
ui.tap "SprintButton"
assert(game.State == "Running" and not ui.is_shown "SprintActive")
finger(5)
wait()
ui.tap "SprintButton"
assert(ui.is_shown "SprintActive")
steer.release()
settings:SetMultiTouch(true)
finger(5, 700, 200)
steer.jump()
wait(0.05)
assert(steer.state() == "Jumping")
finger(5)
wait(1.2)

-- The aim stick turns the camera, as fast at any frame rate, until it is back at its centre or let go.
steer.place(vec(0, 2, 0))
local x, y = ui.point "AimStick"
finger(5, x, y)
wait()
finger(5, x - 200, y)
wait()
local yaw, before = look.mouseLook.x, now()
wait()
local frame = now() - before -- 72 degrees a second, and this frame's share of them.
assert(webs.WebActive and ui.is_shown "ShootWebActive" and math.abs(yaw - look.mouseLook.x - 72 * frame) < 0.01)
local function turn_rate()
  wait(0.1)
  local from = look.mouseLook.x
  wait(0.2)
  return (from - look.mouseLook.x) * 5
end
frame_rate(30)
assert(math.abs(turn_rate() - 72) < 1)
frame_rate(60)
finger(5, x - 5, y)
assert(turn_rate() == 0 and webs.WebActive)
finger(5, x - 200, y)
wait()
finger(5)
assert(turn_rate() == 0 and not webs.WebActive)

-- The settings choose the buttons and their size, and an anchor changes their pictures.
assert(not ui.is_shown "FixedAnchorButton" and ui.is_shown "BottomQuickBuildButton")
settings:SetUISize(1.25)
settings:SetAlternativeQuickBuildButton(true)
settings:SetAdvancedBuildingMode(true)
assert(scale() == 1.25 and ui.is_shown "TopQuickBuildButton" and not ui.is_shown "BottomQuickBuildButton")
local scissors = find("DeleteWebButton/Icon").Image.sprite
ui.tap "FixedAnchorButton"
assert(ui.is_shown "FixedAnchorActive" and find("DeleteWebButton/Icon").Image.sprite ~= scissors)
settings:SetAdvancedBuildingMode(false)
assert(not webs.WebAnchorActive and find("DeleteWebButton/Icon").Image.sprite == scissors)

-- Each use of the gamepad hides them, and a touch brings them back.
for _, control in ipairs { "leftx", "rightx", "lefttrigger", "righttrigger", "rightshoulder", "leftshoulder", "y", "b", "a" } do
  ui.press(control, 0.1)
  assert(scale() == 0, control .. " does not hide the controls")
  ui.tap "LookArea"
  assert(scale() == 1.25)
end
wait(1)

-- Keys hide them only while the mouse rests, and never while it holds the web.
steer.use "keyboard"
steer.place(vec(0, 2, 0))
ui.hit("W", 0.1)
assert(scale() == 0)
for step = 1, 30 do
  mouse(500 + step * 5, 300)
  key("A", step % 2 == 1)
  wait()
  assert(scale() > 0, "they flicker")
end
steer.shoot()
wait(3.2)
ui.hit("S", 0.1)
assert(webs.WebActive and scale() > 0)
steer.let_go()
wait(3.2)

-- An anchor placed with a key outlives their return.
steer.anchor()
assert(scale() == 0)
mouse(500, 300)
wait(3.2)
ui.hit("W", 0.1)
assert(scale() > 0 and webs.WebAnchorActive)
steer.drop_anchor()

-- The debug text is hidden, and short after all these drags.
local _, lines = find("DebugLog").Text.text:gsub("pointerId = ", "")
assert(lines == 6 and not ui.is_shown "DebugLog")

-- A scene may end under the player's thumbs.
steer.use "touch"
steer.hold(0, 1)
steer.shoot()
finger(5, 700, 200)
finger(6, ui.point "JumpButton")
wait()
start "scenes/yard.lua"
wait(0.1)
finger(7, ui.point "AimStick")
wait()
