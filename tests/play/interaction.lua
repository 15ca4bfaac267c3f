-- Which of several things in reach the player gets to use.
local ui, steer = include "lib/ui", include "lib/steer"

start "scenes/yard.lua"
local talk = service "DialogueSystem"
spawn [[
  local characters = import "prefabs/characters"
  return {
    characters.ant "Mute" { at = { 0, 2, 2 }, talk = "Workshop/Anton", can_talk = false },
    characters.bee "Near" { at = { 3, 2, 0 }, talk = "Workshop/Bruna" },
    characters.fly "Far" { at = { -4, 2, 0 }, talk = "Workshop/Fritz" },
  }
]]

local function prompted()
  wait(0.3)
  local names = ""
  for _, name in ipairs { "Mute", "Near", "Far" } do
    if ui.is_shown(name .. "/Overhead/Prompt") then names = names .. name end
  end
  return names
end

assert(prompted() == "Near")
steer.jump()
wait(0.1)
ui.hit("E", 1.5)
assert(not talk.IsConversationActive, "it talks in mid-air")

find("Near"):Destroy()
assert(prompted() == "Far")
ui.press "x"
assert(talk.Speaker:find "Fritz")
