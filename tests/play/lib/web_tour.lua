-- Everything that the spider does with silk, on one kind of device alone.
local steer = include "lib/steer"

local function threads() return #find("WebController/Threads").children end

--- Off to the side, where no later walk pushes it into the landing of the bridge.
local function pull_the_crate()
  local crate = find "Crate"
  local from = crate.position
  steer.pull(crate, { { 13, 12, -12 } })
  assert(from.z - crate.position.z > 4, "the crate stayed behind")
end

local function build_from_an_anchor()
  steer.walk_to { 0, 12, -14 } -- Within reach of the post.
  steer.anchor { -11, 17, 1 }
  assert(find("WebController").WebController.MovingAnchorActive)
  steer.walk_to { -2, 12, -8 }
  steer.build { -3, 12, 3 }
  assert(threads() == 1, "nothing was built from the anchor")
  steer.drop_anchor()
  assert(threads() == 1)
  steer.delete(find("WebController/Joints").children[1])
  assert(threads() == 0, "the thread was not deleted")
end

local function swing_across()
  local player = steer.player()
  steer.walk_to { 0, 12, 4 }
  steer.swing({ 0, 30, 18 }, function() return player.position.z > 27 end, { toward = vec(0, 0, 1), jump = true })
  steer.walk_to { 0, 12, 34 }
end

local function bridge_back()
  steer.walk_to { 0, 12, 31 }
  steer.quick_build { 0, 12, 5 }
  assert(threads() == 1, "no bridge was built")
  local lowest = math.huge
  wait_until(function()
    steer.toward(vec(0, 12, 2) - steer.player().position)
    lowest = math.min(lowest, steer.player().position.y)
    return steer.player().position.z < 4
  end, 10, "crossing the bridge")
  steer.release()
  assert(lowest > 9, "it left the bridge")
end

return function(device)
  steer.use(device)
  start "scenes/towers.lua"
  find("SettingsController").SettingsController:SetAdvancedBuildingMode(device == "touch")
  wait(0.5)
  pull_the_crate()
  build_from_an_anchor()
  swing_across()
  bridge_back()
  steer.pause()
  steer.resume()
end
