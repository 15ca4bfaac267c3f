-- What the playtests of Dewdrop Beach share.
local steer, ui = include "lib/steer", include "lib/ui"
local beach = {}

function beach.state() return find("GameController").GameController.State end
function beach.ahead(place) return find(place).forward end

--- A point in the frame of one of the beach's places.
function beach.at(place, x, y, z)
  local frame = find(place)
  return frame.position + frame.up:cross(frame.forward) * x + frame.up * y + frame.forward * z
end

--- From the main menu to the end of the opening flight.
function beach.enter()
  start "MainMenu"
  wait(0.5)
  for _, button in ipairs { "Invitation/Start", "Words/Continue" } do
    if steer.device == "gamepad" then ui.press "a" else steer.choose(button) end
  end
  steer.choose "OpenIslands"
  steer.choose "Level_Tutorial"
  wait_until(function() return scene() == "Level_Tutorial" and ui.is_shown "Frame/Walk" end, 10, "the beach")
end

local wording = { gamepad = "Gamepad", touch = "Touch", keyboard = "KeyboardAndMouse" }

--- The hint of this name alone is up, in the words for the device in use. Without a name, none is.
function beach.expect_hint(name, language)
  if name then
    local path = ("Hints/Frame/%s/%s/%s"):format(name, language or "English", wording[steer.device])
    wait_until(function() return ui.is_shown(path) end, 3, path)
  end
  for _, card in ipairs(find("Hints/Frame").children) do
    assert(not card.active or card.name == name, "the hint " .. card.name .. " is up")
  end
end

local function button_state(name)
  if not ui.is_shown(name) then return nil end
  local halo = find(name .. "/Halo").Transform
  local scale = halo.localScale.x
  wait(0.25)
  return halo.localScale.x ~= scale and "pulsing" or "still"
end

--- Of the buttons that are taught, just these are there, each "still" or "pulsing".
function beach.expect_buttons(expected)
  wait(0.5)
  for _, name in ipairs {
    "AimStick", "ToggleWebButton", "BottomQuickBuildButton", "TopQuickBuildButton", "DeleteWebButton", "EmoteButton", "MovingAnchorButton",
  } do
    local state = button_state(name)
    assert(state == expected[name], ("%s is %s, not %s"):format(name, state or "hidden", expected[name] or "hidden"))
  end
end

local function head_for(point)
  local player = steer.player()
  local offset = point - player.position
  -- On a wall with the point behind it, up is the way. From a face that looks toward the point, the way is
  -- down it, as the surface leads.
  if steer.state() == "Walking" and math.abs(player.up.y) < 0.6 and offset:dot(player.up) < 0 then
    offset = offset:normalized() + vec(0, 1, 0)
  end
  offset = offset - player.up * offset:dot(player.up)
  if offset:normalized():dot(player.forward) < -0.7 then offset = player.up:cross(player.forward) end
  steer.toward(offset)
end

--- Walks to a point on level ground, up whatever walls are in the way.
function beach.climb_to(point)
  wait_until(function()
    head_for(point)
    return steer.player().position:distance(point) < 1.2
  end, 30, "the way to " .. tostring(point))
  steer.release()
end

--- Waits for the end of a jump, steering toward a point if one is given.
function beach.land(point)
  wait(0.2)
  wait_until(function()
    if point then head_for(point) end
    return steer.state() == "Walking"
  end, 5, "the landing")
end

--- Walks up to her until she speaks by herself, and hears her out.
function beach.meet_marina()
  wait_until(function()
    head_for(find("Marina").position)
    return beach.state() == "Dialogue"
  end, 20, "Marina to speak")
  steer.release()
  wait(1)
  steer.talk()
end

function beach.talk_to(name, choices)
  steer.walk_to(find(name), { within = 4.2 })
  wait(0.7)
  steer.interact()
  assert(beach.state() == "Dialogue", name .. " says nothing")
  steer.talk(choices)
end

return beach
