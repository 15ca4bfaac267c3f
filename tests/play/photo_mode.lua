-- Into the photo mode and out again: the swing, the camera, the hints and the stickers.
local ui, steer = include "lib/ui", include "lib/steer"
start "scenes/gap.lua"
wait(0.5)
local game, player, webs = find("GameController").GameController, find "Player", find("WebController").WebController
local photo, stickers = find("PhotoMode").PhotoMode, find("PhotoMode").PhotoModeStickerController
local camera, orbit, brain = find "MainCamera", find("PhotoCamera").OrbitFollow, find("MainCamera").CameraBrain
local function hold(control, value, seconds) pad(control, value) wait(seconds) pad(control, 0) wait() end
local function bar()
  local shown = {}
  for _, name in ipairs { "PhotoKeyboardBar", "PhotoGamepadBar", "StickerKeyboardBar", "StickerGamepadBar" } do
    if ui.is_shown(name) then table.insert(shown, name) end
  end
  return table.concat(shown, " ")
end

-- Leaving restarts time, so there is no way in while it is stopped for something else.
for _, opener in ipairs { "Escape", "F1" } do
  ui.hit(opener)
  ui.hit "P"
  assert(not photo.photoModeOn and time_scale() == 0, opener)
  ui.hit(opener)
end

-- In mid-swing.
steer.aim_at(vec(30, 27, 52))
steer.toward(vec(0, 0, 1)) wait(0.3)
steer.jump() wait(0.45)
pad("righttrigger", 1) wait(0.4)
ui.press "back"
local place, velocity = player.position, player.Rigidbody.Velocity
assert(photo.photoModeOn and time_scale() == 0 and game.State == "Running" and velocity:length() > 5)
assert(math.abs(camera.position:distance(place) - 9) < 1.5 and bar() == "PhotoGamepadBar")
steer.release()
pad("righttrigger", 0)

local heading, before = orbit.xAxis, camera.position
hold("rightx", 1, 0.5)
assert(camera.position:distance(before) > 5)
before = camera.position
hold("rightshoulder", 1, 3)
assert(math.abs(camera.position:distance(before) - 3) < 0.1, "the crane passes its limit")
ui.press "dpright"
ui.press "x"
ui.press "y"
assert(ui.is_shown "PhotoGrid" and find("PhotoMenus").CanvasGroup.alpha == 0 and find("PhotoViewRoll").Slider.value > 0)
ui.press "leftstick"
assert(orbit.xAxis == heading and find("PhotoViewRoll").Slider.value == 0 and find("PhotoMenus").CanvasGroup.alpha == 1)
assert(ui.is_shown "PhotoGrid")

-- Stickers.
local function stamped()
  local slots = {}
  for _, slot in ipairs(find("StickerOverlay").children) do
    if slot.Image.color.a > 0 then table.insert(slots, slot) end
  end
  return slots
end
ui.choose "AddStickers"
assert(stickers.stickerModeOn and bar() == "StickerGamepadBar" and #stamped() == 0)
ui.press "rightstick"
hold("rightx", 1, 0.2)
assert(orbit.xAxis == heading and stickers.stickerAmountCount == 0)

hold("leftx", 1, 0.5)
hold("righttrigger", 1, 0.3)
hold("rightshoulder", 1, 1)
ui.press "a"
hold("leftshoulder", 1, 2)
ui.press "x"
ui.press "y"
ui.press "a"
local first, second = table.unpack(stamped())
assert(first.position.x > screen_size().x * 0.6 and first.up.x > 0.5, "it has not moved right and turned clockwise")
-- A size stops at its end within the frame that passes it, which at 30 frames a second is 5.3 wide.
assert(math.abs(first.RectTransform.Size.x - 250) < 6 and math.abs(second.RectTransform.Size.x - 50) < 6)
assert(first.Transform.localScale.x == 1 and second.Transform.localScale.x == -1 and first.Image.texture ~= second.Image.texture)
ui.press "leftstick"
ui.press "rightstick"
assert(#stamped() == 1 and stamped()[1] == first and ui.is_shown "PhotoGrid")
for _ = 1, 24 do ui.press("a", 0.02) end
assert(#stamped() == 24 and first.Transform.localScale.x == -1, "the oldest slot is not reused")
for _ = 1, 9 do ui.press("y", 0.02) end
assert(stickers.stickerSpriteCount == 0)

-- The first press only ends the sticker mode.
ui.press "back"
assert(photo.photoModeOn and not stickers.stickerModeOn and #stamped() == 24)
ui.click "PhotoFrame/Field/Right"
assert(bar() == "PhotoKeyboardBar" and ui.is_shown "PostcardFrame")
ui.click "PhotoFrame/Field/Right"
assert(ui.is_shown "FilmFrame" and not ui.is_shown "PostcardFrame")

assert(webs.WebActive and player.position == place and player.Rigidbody.Velocity == velocity)
pad("back", 1)
wait()
assert(not photo.photoModeOn and time_scale() == 1 and #stamped() == 0)
assert(brain.ActiveVirtualCamera.object.name == "FollowCamera" and not brain.IsBlending)
pad("back", 0)
wait_until(function() return player.position.z > 58 end, 3, "the swing to go on")
assert(webs.WebActive and math.abs(brain.defaultBlendTime - 0.6) < 1e-4 and brain.updateMethod == "PhysicsStep")
hold("righttrigger", 1, 0.05)
assert(not webs.WebActive)

-- Escape leaves without pausing, and the game's menus work afterwards.
wait(1)
ui.hit "P"
ui.hit "Escape"
assert(not photo.photoModeOn and game.State == "Running" and time_scale() == 1)
ui.hit "Escape"
ui.click "Resume"
assert(game.State == "Running" and time_scale() == 1)

-- A drag turns the camera as far at any frame rate, and a web held with the mouse outlasts the photo too.
steer.place({ 30, 12.5, 30 })
steer.aim_at(vec(30, 30, 50))
ui.click("LookArea", 0.4) -- Brings the on-screen controls back.
mouse(ui.point "AimStick")
mouse_button("left", true)
wait(0.2)
assert(webs.WebActive)
ui.hit "P"
mouse_button("left", false)
for _, rate in ipairs { 30, 144 } do
  frame_rate(rate)
  mouse(600, 300)
  wait(0.1)
  local from = orbit.xAxis
  mouse_button("right", true)
  for x = 610, 700, 10 do mouse(x, 300) wait() end
  mouse_button("right", false)
  wait(0.1)
  assert(math.abs((orbit.xAxis - from) % 360 - 24) < 1, orbit.xAxis - from)
end
ui.hit "P"
assert(webs.WebActive)
ui.click "AimStick"
assert(not webs.WebActive)

-- Quest markers stay out of the picture, and come back.
start "scenes/yard.lua"
wait(0.3)
spawn [[return object "Spot" {
  at = { 0, 4, 3 }, import("prefabs/characters/overhead").markers { { quest = "Workshop/Bell" } },
}]]
local function pin_shows()
  local spots = {}
  for x = 400, 880, 12 do
    for y = 60, 420, 12 do spots[#spots + 1] = { x, y } end
  end
  local pin, with = find "Spot/Pins", pixels(spots)
  pin:SetActive(false)
  local without = pixels(spots)
  pin:SetActive(true)
  for i in ipairs(spots) do
    if with[i] ~= without[i] then return true end
  end
  return false
end
for _, expected in ipairs { false, true } do
  key("P", true) wait() key("P", false) wait(0.3)
  assert(pin_shows() == expected)
end

-- Its reset shares R and the left stick's click with the game, which has them to itself outside the photo mode:
-- the photo camera keeps the orbit that the level gave it.
start "scenes/gap.lua"
wait(0.5)
photo, orbit = find("PhotoMode").PhotoMode, find("PhotoCamera").OrbitFollow
local heading, pitch = orbit.xAxis, orbit.yAxis
ui.hit "R"
ui.press "start"
ui.press "leftstick"
assert(orbit.xAxis == heading and orbit.yAxis == pitch, "the photo mode's reset ran in play")
ui.press "start"
ui.hit "P"
assert(photo.photoModeOn and orbit.xAxis == heading and orbit.yAxis == pitch)
ui.hit "P"
