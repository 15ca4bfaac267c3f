-- Short ways to write bindings. Controls are named as in src/engine/platform/controls.h.
local bind = {}

local function on(device)
  return function(name, binding)
    binding = binding or {}
    binding.path = device .. "/" .. name
    return binding
  end
end

bind.key, bind.mouse, bind.pad, bind.touch = on "<Keyboard>", on "<Mouse>", on "<Gamepad>", on "<Touchscreen>"

function bind.stick(name, scale)
  return bind.pad(name, { deadZone = 0.15, scale = scale and { scale, scale } })
end

--- Four buttons as one direction.
function bind.cross(device, up, left, down, right)
  return {
    device(up, { part = "Up" }), device(left, { part = "Left" }),
    device(down, { part = "Down" }), device(right, { part = "Right" }),
  }
end

--- Two buttons as one axis.
function bind.axis(device, negative, positive)
  return { device(negative, { part = "Left" }), device(positive, { part = "Right" }) }
end

local function action(trigger)
  return function(name, ...)
    local bindings, kept_for = {}, nil
    for _, item in ipairs { ... } do
      kept_for = item.kept_for or kept_for
      for _, binding in ipairs(item.path and { item } or item) do bindings[#bindings + 1] = binding end
    end
    return InputAction { name = name, trigger = trigger, bindings = bindings, keptFor = kept_for }
  end
end

--- Actions that are performed on a press, on a press and its release, and on every change.
bind.press, bind.hold, bind.value = action "Press", action "PressAndRelease", action "Change"

--- Among an action's bindings: its controls stay its own, and rebinding another action to one of them says
--- `why` (a field of the text tables).
function bind.kept(why) return { kept_for = why } end

return bind
