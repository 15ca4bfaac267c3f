-- How each kind of device works the game, for lib/steer. All have the same functions:
--   move(x, y)                  holds the walk; y is forward
--   turn(yaw, pitch)            one frame's worth of turning the camera toward a miss of these degrees
--   stop_turning()
--   press(control, down)
--   emote(wheel, x, y)          picks the slice in this direction
--   go_on(), choose(name), back()    in conversations and menus
local ui = include "lib/ui"

local controls = { -- The gamepad's, the keyboard's, and the one on the screen.
  jump = { "a", "Space", "JumpButton" },
  sprint = { "lefttrigger", "Left Shift", "SprintButton" },
  shoot = { "righttrigger", nil, "AimStick" },
  quick_build = { "rightshoulder", nil, "BottomQuickBuildButton" },
  moving_anchor = { "leftshoulder", "Q", "MovingAnchorButton" },
  fixed_anchor = { "y", "R", "FixedAnchorButton" },
  delete = { "b", "X", "DeleteWebButton" },
  interact = { "x", "E", "InteractButton" },
  pause = { "start", "Escape", "PauseButton" },
}

local function length(x, y) return math.sqrt(x * x + y * y) end

--- The push of a stick with this dead zone that closes a miss without overshooting.
local function push(yaw, pitch, dead_zone, gain)
  local miss = length(yaw, pitch)
  local factor = (dead_zone + math.min(miss * gain, 1 - dead_zone)) / miss
  return yaw * factor, pitch * factor
end

local gamepad = { choose = ui.choose }

function gamepad.move(x, y)
  pad("leftx", x)
  pad("lefty", -y)
end

local function right_stick(x, y)
  pad("rightx", x)
  pad("righty", -y)
end

function gamepad.turn(yaw, pitch) right_stick(push(yaw, pitch, 0.15, 0.04)) end
function gamepad.stop_turning() right_stick(0, 0) end
function gamepad.press(control, down) pad(controls[control][1], down and 1 or 0) end
function gamepad.go_on() ui.press("a", 0.05) end
function gamepad.back() ui.press "b" end

function gamepad.emote(wheel, x, y)
  local button = ({ "dpup", "dpdown" })[wheel]
  pad(button, 1)
  wait(0.1)
  right_stick(x, y)
  wait(0.1)
  pad(button, 0)
  wait()
  right_stick(0, 0)
  wait()
end

-- What fingers and the mouse share. A pointer is a function(x, y) that presses or drags; without a place it lets go.

local function on_screen(across, down) return screen_size().x * across, screen_size().y * down end
local function on_wheel(x, y) return on_screen(0.5 + 0.25 * x * screen_size().y / screen_size().x, 0.5 - 0.25 * y) end
local function controls_are_shown() return find("MobileControls").MobileControls.showButtons end

--- The pixel to which a stick on the screen is dragged for a push of x and y.
local function pushed(name, x, y)
  local stick = find(name)
  local reach = stick.TouchJoystick.maxRange * find("TouchCanvas").Transform.localScale.x
  local center_x, center_y = ui.point(stick)
  return center_x + x * reach, center_y - y * reach
end

--- Turns the camera by dragging across the middle of the screen, and starts over at the edge of that.
local function dragging(pointer)
  local GAIN, DEGREES_ACROSS = 0.22, 312
  local x, y
  local function stop()
    if x then pointer() end
    x = nil
  end
  local function turn(yaw, pitch)
    local from_x, from_y = on_screen(0.5, 0.4)
    if not x then
      x, y = from_x, from_y
    elseif length(x - from_x, y - from_y) > screen_size().y * 0.25 then
      return stop()
    else
      local pixels = math.min(GAIN, 8 / length(yaw, pitch)) * screen_size().x / DEGREES_ACROSS
      x, y = x + yaw * pixels, y - pitch * pixels
    end
    pointer(x, y)
  end
  return turn, stop
end

local touch = { choose = ui.tap }
local WALKING_THUMB, LOOKING_FINGER, SHOOTING_THUMB, TAPPING_FINGER = 1, 2, 3, 4
local walking_on -- The stick that is held; a new scene has a new one.

touch.turn, touch.stop_turning = dragging(function(x, y) finger(LOOKING_FINGER, x, y) end)

local function touch_to_show_controls()
  if controls_are_shown() then return end
  finger(TAPPING_FINGER, on_screen(0.5, 0.4))
  wait()
  finger(TAPPING_FINGER)
  wait()
end

function touch.move(x, y)
  local stick = find "MoveStick"
  if walking_on and (length(x, y) == 0 or walking_on ~= stick) then
    finger(WALKING_THUMB)
    walking_on = nil
  end
  if length(x, y) == 0 then return end
  if not walking_on then
    touch_to_show_controls()
    finger(WALKING_THUMB, ui.point(stick))
    walking_on = stick
  end
  finger(WALKING_THUMB, pushed("MoveStick", x, y))
end

function touch.press(control, down)
  local id = control == "shoot" and SHOOTING_THUMB or TAPPING_FINGER
  if not down then return finger(id) end
  touch_to_show_controls()
  local button = controls[control][3]
  wait_until(function() return ui.is_shown(button) and find(button).Image.raycastTarget end, 0.3,
    button .. " to be shown, and its thumb to be free")
  finger(id, ui.point(button))
end

local function touch_at(x, y)
  finger(TAPPING_FINGER, x, y)
  wait(0.05)
  finger(TAPPING_FINGER)
  wait(0.05)
end

function touch.go_on() touch_at(on_screen(0.5, 0.4)) end
function touch.back() ui.tap "Back" end

function touch.emote(wheel, x, y)
  touch_to_show_controls()
  ui.tap "EmoteButton"
  if wheel == 2 then ui.tap(find("EmoteController").EmoteController.switchEmoteWheelMobileButton) end
  touch_at(on_wheel(x, y))
end

local keyboard = { choose = ui.click }
local mouse_is_down, shooting = false, false

local function mouse_pointer(x, y)
  if x then mouse(x, y) end
  if mouse_is_down ~= (x ~= nil) then mouse_button("left", x ~= nil) end
  mouse_is_down = x ~= nil
end

local drag_mouse, stop_dragging_mouse = dragging(mouse_pointer)

function keyboard.move(x, y)
  key("W", y > 0.38)
  key("S", y < -0.38)
  key("D", x > 0.38)
  key("A", x < -0.38)
end

-- While the mouse holds the web, it turns the camera with the aim stick.
function keyboard.turn(yaw, pitch)
  if not shooting then return drag_mouse(yaw, pitch) end
  mouse(pushed("AimStick", push(yaw, pitch, 0.22, 0.1)))
end

function keyboard.stop_turning()
  if not shooting then stop_dragging_mouse() end
end

function keyboard.press(control, down)
  local key_name = controls[control][2]
  if key_name then return key(key_name, down) end
  shooting = down and control == "shoot"
  if not down then return mouse_pointer() end
  if not controls_are_shown() then
    mouse(on_screen(0.5, 0.3))
    mouse(on_screen(0.5, 0.4))
    wait()
  end
  mouse_pointer(ui.point(controls[control][3]))
end

function keyboard.go_on() ui.hit("E", 0.05) end
function keyboard.back() ui.hit "Escape" end

function keyboard.emote(wheel, x, y)
  key(tostring(wheel), true)
  wait(0.1)
  mouse(on_screen(0.5, 0.5))
  mouse(on_wheel(x, y))
  wait(0.1)
  key(tostring(wheel), false)
  wait(0.04)
end

return { gamepad = gamepad, touch = touch, keyboard = keyboard }
