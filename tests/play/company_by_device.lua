-- Talking and emoting, with each kind of device alone.
local ui, steer = include "lib/ui", include "lib/steer"

local function state() return find("GameController").GameController.State end

for _, device in ipairs { "gamepad", "touch", "keyboard" } do
  steer.use(device)
  start "scenes/yard.lua"
  local ant = spawn [[return import("prefabs/characters").ant "Ant" { at = { 0, 2, 9 }, talk = "Workshop/Tilda" }]]
  wait(0.3)

  steer.walk_to(ant, { within = 3 })
  wait(0.3)
  assert(ui.is_shown "InteractButton" and not ui.is_shown "AimStick")
  steer.interact()
  assert(state() == "Dialogue" and service("DialogueSystem").Line:find "No tea", device .. " starts no conversation")
  steer.talk { 1 }
  assert(service("DialogueSystem"):QuestState "Workshop/Bell" == "Active")
  wait(0.6)
  steer.walk_to { 8, 2, -4 }
  assert(ui.is_shown "AimStick" and not ui.is_shown "InteractButton")

  for wheel = 1, 2 do
    steer.emote(2, wheel)
    assert(state() == "PerformEmote", device .. " picks no emote")
    wait_until(function() return state() == "Running" end, 8, "the emote's end")
    wait(0.3)
    assert(state() == "Running")
  end
end

-- The mouse can also open the wheel with the button on the screen.
mouse(400, 300)
ui.click "EmoteButton"
assert(state() == "SelectEmote")
mouse(screen_size().x / 2, screen_size().y / 4)
wait(0.1)
mouse_button("left", true)
wait(0.1)
assert(state() == "PerformEmote")
