-- Works the UI as a player does: with the mouse, a finger or the gamepad.
local ui = {}

local function shown(name)
  local object = type(name) == "string" and find(name) or name
  assert(object and type(object) ~= "string" and object.active, tostring(name) .. " is not shown")
  return object
end

function ui.is_shown(name)
  local object = find(name)
  return object ~= nil and object.active
end

--- The pixel at these fractions of an element, from its top left; its centre unless given.
function ui.point(name, across, down)
  local rect = shown(name).RectTransform.ScreenRect
  return rect.x + rect.width * (across or 0.5), rect.y + rect.height * (down or 0.5)
end

function ui.click(name, across)
  mouse(ui.point(name, across))
  wait()
  mouse_button("left", true)
  wait()
  mouse_button("left", false)
  wait(0.4)
end

function ui.tap(name, across)
  finger(9, ui.point(name, across))
  wait(0.05)
  finger(9)
  wait(0.4)
end

function ui.press(button, seconds)
  pad(button, 1)
  wait(0.05)
  pad(button, 0)
  wait(seconds or 0.4)
end

function ui.hit(name, seconds)
  key(name, true)
  wait(0.05)
  key(name, false)
  wait(seconds or 0.4)
end

--- The selected object, if the player can see that it is.
function ui.selected()
  for _, control in ipairs(find_all "Selectable") do
    if control.IsSelected and control.selectionMark.active then return control.selectionMark.parent end
  end
end

--- Moves the selection onto an element with the direction pad.
function ui.steer_to(name)
  local goal = shown(name)
  for _ = 1, 30 do
    local selected = assert(ui.selected(), "nothing is selected")
    if selected == goal then return end
    local x, y = ui.point(selected)
    local goal_x, goal_y = ui.point(goal)
    local vertical = math.abs(goal_y - y) > selected.RectTransform.ScreenRect.height * 0.55
    ui.press(vertical and (goal_y > y and "dpdown" or "dpup") or (goal_x > x and "dpright" or "dpleft"), 0.05)
  end
  error("the direction pad does not lead to " .. tostring(name))
end

function ui.choose(name)
  ui.steer_to(name)
  ui.press "a"
end

return ui
