-- Mouse and stick turn the camera by their own sensitivities; the zoom lasts; speed pulls the camera back.
start "scenes/hazards.lua"
wait(0.5)
local settings, look = find("SettingsController").SettingsController, find("CameraPivot").CameraMouseLook
local function near(a, b, tolerance) assert(math.abs(a - b) <= tolerance, a .. " is not " .. b) end
local function heading() return math.deg(math.atan(find("MainCamera").forward.x, find("MainCamera").forward.z)) end

mouse(400, 300) wait()
mouse_button("right", true) wait()
for step = 1, 10 do mouse(400 + step * 20, 300) wait() end
mouse_button("right", false) wait(0.2)
near(heading(), 200 * 0.2 * 1.1, 0.5)

-- Right, then up at the same strength: the second must not be taken for a repeat.
local before = look.mouseLook
pad("rightx", 1) wait(0.25)
pad("rightx", 0) pad("righty", -1) wait(0.25)
pad("righty", 0) wait(0.1)
near(look.mouseLook.x - before.x, 280 * 0.6 * 0.25, 4)
near(look.mouseLook.y - before.y, 280 * 0.6 * 0.25, 4)
settings:SetGamepadInvertYAxis(true)
pad("righty", -1) wait(2) pad("righty", 0) wait()
assert(look.mouseLook.y == look.minY)

pad("rightstick", 1) wait(0.1) pad("rightstick", 0) wait(0.1)
pad("rightstick", 1) wait(0.1) pad("rightstick", 0) wait(1.5)
near(find("MainCamera").Camera.fieldOfView, 70, 0.1)
restart()
start "scenes/hazards.lua"
wait(0.1)
near(find("MainCamera").Camera.fieldOfView, 70, 0.01)

local follow = find("FollowCamera").ThirdPersonFollow
key("W", true) wait(0.9)
assert(follow.cameraDistance > 12)

-- Looking up, the ground pushes the camera round the spider, never through it.
start "scenes/yard.lua"
pad("righty", 0.5) -- Inverted, above.
-- Counted in time, not frames: between two steps the camera is shown on its way, in as many frames as come.
local seconds_inside, finish = 0, now() + 2.5
while now() < finish do
  local before = now()
  wait()
  if find("MainCamera").position:distance(find("Player/Root").position) < 1.5 then
    seconds_inside = seconds_inside + now() - before
  end
end
assert(seconds_inside == 0, seconds_inside .. " s inside")
assert(find("MainCamera").forward.y > 0.9)
