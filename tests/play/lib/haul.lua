-- Works the held web with the gamepad.
local steer = include "lib/steer"
local haul = {}

function haul.shoot_at(point)
  steer.aim_at(point)
  pad("righttrigger", 1)
  wait(0.05)
  assert(find("WebController").WebController.WebActive, "no web took hold at " .. tostring(point))
end

function haul.let_go()
  pad("righttrigger", 0)
  wait(0.05)
end

--- Shoots, and holds on until `done()`.
function haul.pull(point, done, what)
  haul.shoot_at(point)
  wait_until(done, 4, what)
  haul.let_go()
end

return haul
