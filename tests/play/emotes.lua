-- The emote wheels with each kind of device, and every way that an emote can end.
local ui, steer = include "lib/ui", include "lib/steer"
local heard = include("lib/hearing").heard

start "scenes/yard.lua"
wait(0.3)
local game, controller, player = find("GameController").GameController, find("EmoteController").EmoteController, steer.player()
local screen = screen_size()

local function performing() return player.Animator.CurrentState end
local function is_playing() return game.State == "Running" and steer.state() == "Walking" and not controller.OpenEmoteWheel end
local function finish() wait_until(is_playing, 10, "the emote's end") end

-- Pixels of the slice at this angle.
local function at(degrees, reach)
  local angle = math.rad(degrees)
  return screen.x / 2 + math.cos(angle) * screen.y * (reach or 0.25), screen.y / 2 - math.sin(angle) * screen.y * (reach or 0.25)
end

local function by_mouse(wheel, degrees, reach)
  key(wheel, true)
  wait(0.1)
  assert(game.State == "SelectEmote")
  mouse(at(degrees, reach))
  wait(0.1)
  key(wheel, false)
  wait(0.2)
end

-- Every slice performs its emote with sound, and gives the controls back.
for wheel, names in pairs {
  ["1"] = { "Yes", "Heart", "Hi", "Kiss", "No", "Applause", "Celebrate", "PointUp" },
  ["2"] = { "Dab", "Circle", "V", "UpDown", "StompClap", "OmNomNom", "Sleep" },
  ["3"] = { "Hi", "Yes", "Heart", "Kiss", "No", "PointUp", "OmNomNom", "Sleep" },
  ["4"] = { "Applause", "Celebrate", "Dab", "V", "Circle", "UpDown", "StompClap" },
} do
  for slice, name in ipairs(names) do
    sounds()
    by_mouse(wheel, (slice - 1) * 45 + (slice % 2 == 0 and 20 or -20))
    assert(performing() == name and game.State == "PerformEmote", name)
    finish()
    assert(heard "emote_", name .. " is silent")
  end
end

-- The hub and the spare slice cancel.
by_mouse("1", 0, 0.02)
assert(is_playing())
by_mouse("2", 315)
assert(is_playing() and not ui.is_shown "CancelEmote")

-- The d-pad's left and right hold wheels 3 and 4, and each performs its slice from the stick.
for _, case in ipairs { { "dpleft", "EmoteWheel3", 90, "Heart" }, { "dpright", "EmoteWheel4", 45, "Celebrate" } } do
  local button, wheel, degrees, name = table.unpack(case)
  pad(button, 1)
  wait(0.1)
  assert(controller.OpenEmoteWheel == find(wheel).EmoteWheel and ui.is_shown(wheel .. "/Slices"), wheel)
  local angle = math.rad(degrees)
  pad("rightx", math.cos(angle) * 0.9)
  pad("righty", -math.sin(angle) * 0.9)
  wait(0.1)
  sounds()
  pad(button, 0)
  pad("rightx", 0)
  pad("righty", 0)
  wait(0.2)
  assert(performing() == name, name)
  finish()
  assert(heard "emote_", name .. " is silent")
end

-- A stick that has sprung back keeps its slice, and the button that confirms is no jump.
pad("dpup", 1)
wait(0.1)
pad("rightx", -0.7)
pad("righty", -0.7)
wait(0.1)
pad("rightx", 0)
pad("righty", 0)
wait(0.1)
sounds()
ui.press "a"
pad("dpup", 0)
assert(performing() == "Kiss" and not heard "jump")
finish()

-- By touch, which first has to bring the buttons back: open, switch, choose.
finger(0, at(90))
wait(0.1)
finger(0)
wait(0.5)
ui.tap "EmoteButton"
assert(game.State == "SelectEmote")
ui.tap "SwitchWheel"
finger(0, at(270))
wait(0.1)
finger(0)
wait(3)
assert(performing() == "Sleep" and not ui.is_shown "SwitchWheel" and find("Player/EmoteProps/Snores").ParticleSystem.IsPlaying)

-- A respawn cuts it off, and opens the eyes again.
assert(not find("Player/Root/Body/Head/Eyes/OpenEyes").active)
game:ResetPlayer()
wait(1.2)
assert(is_playing() and performing() == "Idle" and find("Player/Root/Body/Head/Eyes/OpenEyes").active)

-- A respawn closes an open wheel, and one after a pause doesn't pause again.
key("1", true)
wait(0.1)
game:ResetPlayer()
wait(1.2)
key("1", false)
assert(is_playing())
game:PauseGame()
game:PauseGame()
player.BodyMovement:Respawn()
assert(game.State == "Running")

-- A second emote on top of the first still ends in play, and a key that was held drags nobody along.
key("W", true)
wait(0.3)
player.SpiderEmotes:PerformEmote "Hi"
wait(0.5)
local stood = player.position
player.SpiderEmotes:PerformEmote "Yes"
wait(1)
key("W", false)
assert(performing() == "Yes" and player.position:distance(stood) < 0.1)
finish()

-- An idle emote is silent and leaves the controls alone; walking off ends it.
sounds()
player.SpiderEmotes:PerformRandomIdleEmote()
wait(0.9)
assert(performing() ~= "Idle" and game.State == "Running" and not heard "emote_")
steer.hold(0, 1)
wait(0.4)
steer.release()
assert(is_playing() and performing() == "Idle")

-- A slot without an emote, confirmed while the button is still held, leaves nothing open.
find("EmoteWheel1").EmoteWheel.emotes[1].emoteName = ""
key("1", true)
wait(0.1)
mouse(at(0))
wait(0.1)
sounds()
controller:SelectEmote()
wait(0.1)
assert(is_playing() and heard "ui/back" and not ui.is_shown "CancelEmote")

-- An emote that the spider lacks, from a wheel or from a conversation, is refused and gives the controls back.
key("1", false)
wait(0.1)
local heart = find("EmoteWheel1").EmoteWheel.emotes[2]
heart.emoteName = "Moonwalk"
sounds()
by_mouse("1", 45)
assert(is_playing() and heard "ui/back" and not ui.is_shown "CancelEmote", "a wheel's unknown emote holds the spider")
local function walks_on(after)
  local from = player.position
  steer.hold(0, 1)
  wait(0.5)
  steer.release()
  assert(player.position:distance(from) > 1, "the spider can't walk after " .. after)
end
walks_on "a wheel's unknown emote"
heart.emoteName = "Heart"
-- In play with no wheel open, so that nothing but the refusal can give the controls back.
wait(0.5)
assert(is_playing())
sounds()
service("DialogueSystem"):Run "PerformEmotePlayer('Moonwalk', true)"
wait(0.1)
assert(is_playing() and heard "ui/back", "a conversation's unknown emote holds the spider")
walks_on "a conversation's unknown emote"

-- No web leaves the spider while a wheel is open.
start "scenes/yard.lua"
wait(0.3)
local webs = find("WebController").WebController
pad("dpup", 1)
wait(0.1)
assert(webs.WebTargetActive)
ui.press("rightshoulder", 0.1)
pad("righttrigger", 1)
wait(0.1)
assert(not webs.WebActive and #find_all "WebThread" == 0)
pad("righttrigger", 0)
pad("dpup", 0)
wait(0.1)
pad("righttrigger", 1)
wait(0.1)
assert(webs.WebActive)
