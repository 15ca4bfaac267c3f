-- Plays the spider as a player would, with one kind of device alone: everything here ends in its input events.
local devices = include "lib/devices"
local steer = {}
local device = devices.gamepad

--- "gamepad" (to begin with), "touch", or "keyboard" for the keyboard and the mouse.
function steer.use(name)
  device = assert(devices[name], "no device is named " .. name)
  steer.device = name
end
steer.device = "gamepad"

local function flat(v, up) return v - up * v:dot(up) end
local function point_of(target) return type(target) == "table" and vec(target) or target.position end

--- Searching a whole island in every frame would take longer than playing it.
local function remembered(search)
  local found
  return function()
    if not (found and found.alive) then found = search() end
    return found
  end
end

steer.player = remembered(function() return find "Player" end)
steer.camera = remembered(function() return find("CameraController").CameraController.mainCamera.object end)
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

--- Holds the stick or the keys, which know only eight directions; y is forward.
function steer.hold(x, y) device.move(x, y) end
function steer.release() steer.hold(0, 0) end
function steer.toward(direction) steer.hold(steer.stick_for(direction)) end

--- Like `toward`, for a spider in the air: the stick then works in the camera's level heading, whichever way
--- the body is turned.
function steer.glide(direction)
  local level, camera = vec(0, 1, 0), steer.camera()
  local right = flat(camera.up:cross(camera.forward), level):normalized()
  local x, y = direction:dot(right), direction:dot(right:cross(level))
  local length = math.sqrt(x * x + y * y)
  steer.hold(length < 1e-6 and 0 or x / length, length < 1e-6 and 0 or y / length)
end

--- Like `toward`, for a walking spider that may have to turn round.
function steer.head(direction)
  local player = steer.player()
  direction = flat(direction, player.up)
  -- Pushed straight backward it would reverse all the way; a little to the side turns it round.
  if direction:normalized():dot(player.forward) < -0.7 then direction = player.up:cross(player.forward) end
  steer.toward(direction)
end

local function tap(control)
  for _, down in ipairs { true, false } do
    device.press(control, down)
    wait()
  end
end

function steer.jump() tap "jump" end
function steer.toggle_sprint() tap "sprint" end

--- Walks until it is within `within` (1) of a point or an object, or fails after `seconds` (20). It heads
--- straight there along the surface, over whatever is in the way. `keep_going` leaves the stick held.
function steer.walk_to(goal, options)
  options = options or {}
  local player = steer.player()
  local function offset() return point_of(goal) - player.position end
  wait_until(function()
    if offset():length() < (options.within or 1) then return true end
    steer.head(offset())
  end, options.seconds or 20, "the walk to " .. tostring(goal))
  if not options.keep_going then steer.release() end
end

--- Walks to `from` beside a character that speaks to whoever comes near, and on up to them until they do.
function steer.walk_up_to(name, from)
  local talk, at = service "DialogueSystem", find(name).position
  steer.walk_to(at + from)
  wait_until(function()
    steer.toward(at - steer.player().position)
    return talk.IsConversationActive
  end, 6, name .. " to speak")
  steer.release()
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

--- Turns the camera until `direction()` is at the middle of the screen.
local function turn_camera(direction, tolerance)
  local camera = steer.camera()
  wait_until(function()
    local yaw = (bearing(direction()) - bearing(camera.forward) + 180) % 360 - 180
    local pitch = elevation(direction()) - elevation(camera.forward)
    if math.sqrt(yaw * yaw + pitch * pitch) < (tolerance or 0.3) then return true end
    device.turn(yaw, pitch)
  end, 10, "aiming the camera")
  device.stop_turning()
  wait(0.06)
end

--- Puts a point or an object under the crosshair, to within `tolerance` degrees.
function steer.aim_at(target, tolerance)
  turn_camera(function() return point_of(target) - steer.camera().position end, tolerance)
end

function steer.look_along(direction, tolerance)
  turn_camera(function() return direction end, tolerance)
end

local function webs() return find("WebController").WebController end
local function game_state() return find("GameController").GameController.State end

--- Aims at a target, if one is given, and then works a control.
local function aim_and_tap(control, target)
  if target then steer.aim_at(target) end
  tap(control)
  wait(0.06)
end

--- Shoots the web at a target (or at what is aimed at) and holds on to it: to swing, or to pull what can move.
function steer.shoot(target)
  if target then steer.aim_at(target) end
  device.press("shoot", true)
  wait(0.04)
  assert(webs().WebActive, "the web did not stick")
end

function steer.let_go()
  device.press("shoot", false)
  wait(0.04)
end

--- Hangs on a web until `done()`, at most `seconds` (10), pushing along `options.toward`. With `jump` it
--- leaves the ground first.
function steer.swing(target, done, options)
  options = options or {}
  steer.aim_at(target)
  if options.jump then steer.jump() end -- First: it is the same thumb that holds the web.
  steer.shoot()
  wait_until(function()
    if options.toward then steer.toward(options.toward) end
    return done()
  end, options.seconds or 10, "the swing")
  steer.let_go()
  steer.release()
end

--- Ties a movable thing to the spider and tows it along a list of points.
function steer.pull(target, points, options)
  steer.shoot(target)
  steer.follow(points, options)
  steer.let_go()
end

--- `kind` is "moving" (unless given) or "fixed". Fingers need the advanced building setting for it.
function steer.anchor(target, kind) aim_and_tap((kind or "moving") .. "_anchor", target) end
--- From the anchor to the target.
function steer.build(target) aim_and_tap("shoot", target) end
function steer.drop_anchor() aim_and_tap "delete" end
--- From where the spider stands to the target.
function steer.quick_build(target) aim_and_tap("quick_build", target) end
function steer.delete(target) aim_and_tap("delete", target) end

--- Talks to or takes what is near.
function steer.interact() aim_and_tap "interact" end

--- Goes through the conversation to its end. `choices` are the numbers of the responses to give; then the first.
function steer.talk(choices)
  local talk, given = service "DialogueSystem", 0
  for _ = 1, 200 do
    if not talk.IsConversationActive then return end
    wait(0.15)
    if #talk.Responses > 0 then
      given = given + 1
      device.choose("Response " .. (choices and choices[given] or 1))
    elseif talk.IsConversationActive then
      device.go_on()
    end
  end
  error "the conversation does not end"
end

--- Picks a slice of a wheel (1 unless given); slices count from 0 on the right, counter-clockwise.
function steer.emote(slice, wheel)
  local angle = math.rad(slice * 45)
  device.emote(wheel or 1, math.cos(angle), math.sin(angle))
end

function steer.pause()
  tap "pause"
  wait(0.4)
  assert(game_state() == "Paused", "the game did not pause")
end

function steer.resume()
  device.back()
  assert(game_state() == "Running", "the game did not go on")
end

--- Presses a button of a menu.
function steer.choose(name) device.choose(name) end
--- Goes one step back in a menu.
function steer.back() device.back() end

--- Not a player's move: puts the spider somewhere, to begin a test. `rotation` is a yaw or three angles.
function steer.place(position, rotation)
  steer.release()
  steer.player().BodyMovement:Respawn(position, rotation or 0)
  wait(0.5)
end

return steer
