-- A window or a state that stops play keeps play's controls while it shows: nothing opens behind it, a press made
-- meanwhile is gone when it closes, and the press that closes it does nothing in play.
local ui, steer, console = include "lib/ui", include "lib/steer", include "lib/console"

local game, emotes, player
local function begin()
  start "scenes/gap.lua"
  wait(0.5)
  game, emotes, player = find("GameController").GameController, find("EmoteController").EmoteController, steer.player()
end

local function tap_key(name) ui.hit(name, 0.2) end
local function tap_pad(name) ui.press(name, 0.2) end
local keys = { hold = key, on = true, off = false, wheels = { "1", "2", "4" }, jump = "Space" }
local gamepad = { hold = pad, on = 1, off = 0, wheels = { "dpup", "dpdown", "dpleft" }, jump = "a" }

-- How each is opened and closed, and with which controls it is tried. In a menu the jump's button and the
-- direction pad work the menu, so only the keys of the wheels are tried there.
local cases = {
  { "How to play, F1 and F1", function() tap_key "F1" end, function() tap_key "F1" end, { keys, gamepad } },
  { "How to play, the stick and B", function() tap_pad "leftstick" end, function() tap_pad "b" end, { keys, gamepad } },
  { "How to play, F1 and Escape", function() tap_key "F1" end, function() tap_key "Escape" end, { keys, gamepad } },
  { "the pause menu by keys", function() tap_key "Escape" end, function() tap_key "Escape" end, { keys }, true },
  { "the pause menu by the pad", function() tap_pad "start" end, function() tap_pad "b" end, { keys }, true },
  { "the wardrobe", function() tap_pad "start" ui.choose "OpenWardrobe" end, function() tap_pad "b" tap_pad "b" end, { keys }, true },
  { "the map", function() tap_pad "start" ui.choose "OpenMap" end, function() tap_pad "b" tap_pad "b" end, { keys }, true },
  { "the finished window", function() game:LevelFinished() wait(0.5) end, function() ui.choose "KeepExploring" end, { keys }, true },
  { "photo mode by keys", function() tap_key "P" end, function() tap_key "P" end, { keys, gamepad } },
  { "photo mode by the pad", function() tap_pad "back" end, function() tap_pad "b" end, { keys, gamepad } },
  { "the console", function() console.open() wait(0.2) end, function() tap_key "Escape" end, { keys, gamepad } },
  { "a cutscene", function() game:StartCutscene() wait(0.2) end, function() game:EndCutscene() wait(0.2) end, { keys, gamepad } },
  { "a conversation", function() game:StartDialogue() wait(0.2) end, function() game:EndDialogue() wait(0.2) end, { keys, gamepad } },
}

local leaks = {}
local function check(ok, what) if not ok then table.insert(leaks, what) end end

-- Pressed and let go while it shows, or still held when it closes: either way the press is gone.
local function try(name, open, close, device, wheel, is_menu, held)
  local label = ("%s, %s%s"):format(name, wheel, held and " held" or "")
  begin()
  local ground = player.position.y
  open()
  local state = game.State
  device.hold(wheel, device.on)
  wait(0.4)
  check(game.State == state and not emotes.OpenEmoteWheel, label .. ": a wheel opened behind it, in " .. game.State)
  if not held then device.hold(wheel, device.off) end
  wait(0.2)
  if not is_menu then
    device.hold(device.jump, device.on)
    wait(0.1)
    if not held then device.hold(device.jump, device.off) end
    wait(0.3)
  end
  close()
  wait(0.6)
  check(game.State == "Running" and time_scale() == 1, label .. ": it left the game in " .. game.State)
  check(player.position.y - ground < 0.5, ("%s: the spider rose %.1f"):format(label, player.position.y - ground))
  check(not emotes.OpenEmoteWheel, label .. ": a wheel opened after it")
  device.hold(wheel, device.off)
  device.hold(device.jump, device.off)
  wait(0.3)
end

for _, case in ipairs(cases) do
  local name, open, close, devices, is_menu = table.unpack(case)
  for _, device in ipairs(devices) do
    for _, wheel in ipairs(device.wheels) do
      for _, held in ipairs { false, true } do try(name, open, close, device, wheel, is_menu, held) end
    end
  end
end

-- B closes "How to play", and in play it would also cut the thread that the spider aims at.
begin()
local webs = find("WebController").WebController
steer.aim_at(vec(30, 12, 38.3))
tap_pad "leftshoulder"
steer.aim_at(vec(30, 11.7, 60))
tap_pad "righttrigger"
tap_pad "b" -- Lets go of the anchor.
local threads = #find_all "WebThread"
steer.aim_at(find_all("WebThread")[threads].object.position)
tap_pad "leftstick"
tap_pad "b"
wait(0.3)
check(not ui.is_shown "ControlsWindow" and #find_all "WebThread" == threads, "the B that closed How to play cut a thread")
tap_pad "b"
assert(#find_all "WebThread" == threads - 1, "B in play cuts no thread")

-- A trigger pulled while "How to play" shows shoots no web when it closes.
begin()
tap_pad "leftstick"
pad("righttrigger", 1)
wait(0.3)
tap_pad "leftstick"
wait(0.3)
check(not find("WebController").WebController.WebActive, "the trigger held through How to play shot a web")
pad("righttrigger", 0)
wait(0.2)

assert(#leaks == 0, #leaks .. " leaks:\n" .. table.concat(leaks, "\n"))
