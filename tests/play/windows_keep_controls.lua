-- A window or a state that stops play keeps play's controls while it shows: nothing opens behind it, a press made
-- meanwhile is gone when it closes, and the press that closes it does nothing in play.
local ui, steer, console = include "lib/ui", include "lib/steer", include "lib/console"

local game, emotes, player
local function begin(scene)
  start(scene or "scenes/gap.lua")
  wait(0.5)
  game, emotes, player = find("GameController").GameController, find("EmoteController").EmoteController, steer.player()
end

local function tap_key(name) ui.hit(name, 0.2) end
local function tap_pad(name) ui.press(name, 0.2) end
local keys = { hold = key, on = true, off = false, wheels = { "1", "2", "4" }, jump = "Space" }
local gamepad = { hold = pad, on = 1, off = 0, wheels = { "dpup", "dpdown", "dpleft" }, jump = "a" }
local both = { keys, gamepad }

local talk = service "DialogueSystem"
local function talk_to_tilda()
  steer.walk_up_to("Tilda", vec(8, 0, -3))
  wait(0.3)
end
-- To its end as a player with keys and a mouse goes, the last press of which ends it.
local function hear_tilda_out()
  for _ = 1, 40 do
    if not talk.IsConversationActive then return end
    if #talk.Responses > 0 then ui.click "Response 1" else tap_key "E" end
  end
  error "the conversation does not end"
end

-- How each is opened and closed, and with which controls it is tried. In a menu the jump's button and the
-- direction pad work the menu, so only the keys of the wheels are tried there.
local cases = {
  { "How to play, F1 and F1", function() tap_key "F1" end, function() tap_key "F1" end, both },
  { "How to play, the stick and B", function() tap_pad "leftstick" end, function() tap_pad "b" end, both },
  { "How to play, F1 and Escape", function() tap_key "F1" end, function() tap_key "Escape" end, both },
  { "the pause menu by keys", function() tap_key "Escape" end, function() tap_key "Escape" end, { keys }, menu = true },
  { "the pause menu by the pad", function() tap_pad "start" end, function() tap_pad "b" end, { keys }, menu = true },
  { "the wardrobe's page", function() tap_pad "start" ui.choose "OpenWardrobe" end, function() tap_pad "b" tap_pad "b" end,
    { keys }, menu = true },
  { "the wardrobe", function() tap_pad "start" ui.choose "OpenWardrobe" ui.choose "DressUp" end,
    function() tap_pad "b" tap_pad "b" end, { keys }, menu = true },
  { "the map", function() tap_pad "start" ui.choose "OpenMap" end, function() tap_pad "b" tap_pad "b" end, { keys }, menu = true },
  { "the finished window", function() game:LevelFinished() wait(0.5) end, function() ui.choose "KeepExploring" end, { keys },
    menu = true },
  { "photo mode by keys", function() tap_key "P" end, function() tap_key "P" end, both },
  { "photo mode by the pad", function() tap_pad "back" end, function() tap_pad "b" end, both },
  { "the console", function() console.open() wait(0.2) end, function() tap_key "Escape" end, both },
  { "a cutscene", function() game:StartCutscene() wait(0.2) end, function() game:EndCutscene() wait(0.2) end, both },
  { "a conversation", talk_to_tilda, hear_tilda_out, both, scene = "Workshop" },
}

local leaks = {}
local function check(ok, what) if not ok then table.insert(leaks, what) end end

-- Pressed and let go while it shows, or still held when it closes: either way the press is gone.
local function try(case, device, wheel, held)
  local name, open, close = table.unpack(case)
  local label = ("%s, %s%s"):format(name, wheel, held and " held" or "")
  begin(case.scene)
  local ground = player.position.y
  open()
  local state = game.State
  device.hold(wheel, device.on)
  wait(0.4)
  check(game.State == state and not emotes.OpenEmoteWheel, label .. ": a wheel opened behind it, in " .. game.State)
  if not held then device.hold(wheel, device.off) end
  wait(0.2)
  if not case.menu then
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
  for _, device in ipairs(case[4]) do
    for _, wheel in ipairs(device.wheels) do
      for _, held in ipairs { false, true } do try(case, device, wheel, held) end
    end
  end
end

-- B closes "How to play", and in play it would also cut the thread that the spider aims at.
begin()
tap_pad "b" -- Takes up the gamepad, with nothing to cut.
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

-- The right stick, pressed down while a window shows and still held when it closes, steps the zoom no further.
local function view() return find("MainCamera").Camera.fieldOfView end
for _, case in ipairs {
  { "How to play, by the stick", function() tap_pad "leftstick" end, function() tap_pad "leftstick" end },
  { "How to play, by B", function() tap_pad "leftstick" end, function() tap_pad "b" end },
  { "the pause menu", function() tap_pad "start" end, function() tap_pad "b" end },
} do
  begin()
  tap_pad "b" -- Takes up the gamepad, with nothing to cut.
  wait(1)
  local before = view()
  case[2]()
  pad("rightstick", 1)
  wait(0.2)
  case[3]()
  wait(1.5)
  check(view() == before, ("the right stick held through %s zoomed from %.0f to %.0f"):format(case[1], before, view()))
  pad("rightstick", 0)
  wait(0.2)
end

-- "How to play" over an open wheel: the wheel gives way, and letting go of its key behind the window chooses nothing.
begin()
key("1", true)
wait(0.3)
assert(emotes.OpenEmoteWheel and game.State == "SelectEmote", "the wheel did not open")
tap_key "F1"
key("1", false)
wait(0.3)
check(ui.is_shown "ControlsWindow" and not emotes.OpenEmoteWheel and game.State == "Running",
  "How to play over a wheel: shown " .. tostring(ui.is_shown "ControlsWindow") .. " in " .. game.State)
tap_key "F1"
check(not ui.is_shown "ControlsWindow" and time_scale() == 1 and steer.state() == "Walking", "How to play over a wheel left "
  .. steer.state())

assert(#leaks == 0, #leaks .. " leaks:\n" .. table.concat(leaks, "\n"))
