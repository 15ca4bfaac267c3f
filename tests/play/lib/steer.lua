-- Plays the spider as a player would: everything here ends in the gamepad's sticks or in keys.
local steer = {}

local function flat(v, up) return v - up * v:dot(up) end
local function clamp(value, limit) return math.max(-limit, math.min(limit, value)) end

function steer.player() return find("Player") end
function steer.camera() return find("CameraController").CameraController.mainCamera.object end
function steer.state() return steer.player().BodyMovement.State end

--- The position of the left stick that sends the spider along a direction of the world.
function steer.stick_for(direction)
  local up, camera = steer.player().up, steer.camera()
  local camera_right = camera.up:cross(camera.forward)
  local uprightness = up:dot(camera.up)
  local forward = camera.up + camera.forward * (uprightness > 0 and 1 or -1)
  local right = camera_right
  if math.abs(uprightness) < 0.5 then
    right = right + camera.forward * (up:dot(camera_right - camera.forward) > 0 and 1 or -1)
  end
  forward, right = flat(forward, up):normalized(), flat(right, up):normalized()
  -- The two are not always at right angles.
  local skew, along, across = forward:dot(right), direction:dot(forward), direction:dot(right)
  local x, y = across - skew * along, along - skew * across
  local length = math.sqrt(x * x + y * y)
  if length < 1e-6 then return 0, 0 end
  return x / length, y / length
end

--- Set it to steer with W, A, S and D, which know only eight directions.
steer.with_keys = false

--- Holds the stick or the keys; y is forward.
function steer.hold(x, y)
  if steer.with_keys then
    key("W", y > 0.38)
    key("S", y < -0.38)
    key("D", x > 0.38)
    key("A", x < -0.38)
  else
    pad("leftx", x)
    pad("lefty", -y)
  end
end

function steer.release() steer.hold(0, 0) end
function steer.toward(direction) steer.hold(steer.stick_for(direction)) end

local function tap(key_name, control)
  for _, down in ipairs { true, false } do
    if steer.with_keys then key(key_name, down) else pad(control, down and 1 or 0) end
    wait()
  end
end

function steer.jump() tap("Space", "a") end
function steer.toggle_sprint() tap("Left Shift", "lefttrigger") end

--- Walks until it is within `within` (1) of a point or an object, or fails after `seconds` (20). It heads
--- straight there along the surface, over whatever is in the way. `keep_going` leaves the stick held.
function steer.walk_to(goal, options)
  options = options or {}
  local player = steer.player()
  local function offset() return (type(goal) == "table" and vec(goal) or goal.position) - player.position end
  wait_until(function()
    if offset():length() < (options.within or 1) then return true end
    local direction = flat(offset(), player.up)
    -- Pushed straight backward it would reverse all the way; a little to the side turns it round.
    if direction:normalized():dot(player.forward) < -0.7 then direction = player.up:cross(player.forward) end
    steer.toward(direction)
  end, options.seconds or 20, "the walk to " .. tostring(goal))
  if not options.keep_going then steer.release() end
end

--- Walks through a list of points without stopping.
function steer.follow(points, options)
  options = options or {}
  for _, point in ipairs(points) do
    steer.walk_to(point, { within = options.within or 1.5, seconds = options.seconds, keep_going = true })
  end
  steer.release()
end

local function bearing(v) return math.deg(math.atan(v.x, v.z)) end
local function elevation(v) return math.deg(math.asin(v:normalized().y)) end

--- Turns the camera with the right stick until `direction()` is at the middle of the screen.
local function turn_camera(direction, tolerance)
  local DEAD_ZONE, GAIN = 0.15, 0.04
  local camera = steer.camera()
  wait_until(function()
    local yaw = (bearing(direction()) - bearing(camera.forward) + 180) % 360 - 180
    local pitch = elevation(direction()) - elevation(camera.forward)
    local miss = math.sqrt(yaw * yaw + pitch * pitch)
    if miss < (tolerance or 0.3) then return true end
    local push = (DEAD_ZONE + clamp(miss * GAIN, 1 - DEAD_ZONE)) / miss
    pad("rightx", yaw * push)
    pad("righty", -pitch * push)
  end, 10, "aiming the camera")
  pad("rightx", 0)
  pad("righty", 0)
  wait(0.06)
end

--- Puts a point under the crosshair, to within `tolerance` degrees.
function steer.aim_at(point, tolerance)
  turn_camera(function() return point - steer.camera().position end, tolerance)
end

function steer.look_along(direction, tolerance)
  turn_camera(function() return direction end, tolerance)
end

--- Not a player's move: puts the spider somewhere, to begin a test. `rotation` is a yaw or three angles.
function steer.place(position, rotation)
  steer.release()
  steer.player().BodyMovement:Respawn(position, rotation or 0)
  wait(0.5)
end

return steer
