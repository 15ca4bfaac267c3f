-- How much of the spider the player's camera sees: lines from the camera to the body's centre and to four
-- points round it, cut by the ground and what stands on it.
local steer = include "lib/steer"
local sight = {}

local STILL = { "Default", "Ground", "Door" }
local REACH = 0.35 -- From the body's centre, within its round back.

--- How many of the five lines are clear, and whether the one to the centre is.
function sight.seen()
  local eye, body, player = steer.camera().position, find("Player/Root").position, steer.player()
  local up, right = player.up, player.up:cross(player.forward)
  local clear, centre = 0, false
  for i, offset in ipairs { vec(0, 0, 0), up * REACH, up * -REACH, right * REACH, right * -REACH } do
    if not cast(eye, body + offset, STILL) then
      clear = clear + 1
      centre = centre or i == 1
    end
  end
  return clear, centre
end

return sight
