-- Tilda's tea quest in the workshop, talked through with each kind of device.
local ui = include "lib/ui"
local talk

local function visit(name)
  local player = find("Player").Transform
  player.position = vec(0, 0.2, 0)
  wait(0.2)
  local place = find(name).position
  player.position = vec(place.x + 1.5, 0.2, place.z + 1.5)
  wait(0.2)
end

local function typed(card)
  wait_until(function() return not find(card or "NpcLine").SubtitlePanelNpc.IsTyping end, 4, "the line to be typed")
end

local function tracked() return table.concat(find("QuestTracker").QuestTracker.Lines, " / ") end

start "Workshop"
talk = service "DialogueSystem"
wait(0.5)

-- Keyboard and mouse: the first press finishes the line, the second goes on.
visit "Tilda"
assert(find("GameController").GameController.State == "Dialogue")
assert(find("NpcLine/Nameplate/Name").Text.text == "Tilda")
assert(find("NpcLine").SubtitlePanelNpc.IsTyping)
ui.hit("E", 0.05)
assert(not find("NpcLine").SubtitlePanelNpc.IsTyping and #talk.Responses == 0)
ui.hit "Space"
assert(#talk.Responses == 2)
ui.click "Response 2"
assert(talk.Line:find "Forty teas")
typed()
ui.click "NpcLine"
assert(talk.Speaker == "You" and ui.is_shown "PlayerLine" and not ui.is_shown "NpcLine")
typed "PlayerLine"
ui.hit "Return"
assert(not talk.IsConversationActive and not ui.is_shown "PlayerLine")
assert(find("GameController").GameController.State == "Running")
assert(tracked() == "")

-- Gamepad: the menu wraps around, and the press that ends the talk is no jump.
visit "Tilda"
typed()
ui.press "a"
ui.press "dpdown"
ui.press "dpdown"
ui.press "a"
assert(talk.Line:find "heart of gold")
typed()
sounds()
ui.press "a"
assert(not table.concat(sounds()):find "jump")
assert(tracked() == "Tea Time / Ring the bell", tracked())

visit "TeaBell"
assert(find("QuestTracker/Card").Transform.localScale.x ~= 1, "the tracker gives no punch")
assert(tracked() == "Tea Time / Ring the bell / Tell Tilda", tracked())
find("SettingsController").SettingsController:SetLanguageToGerman()
wait(0.1)
assert(tracked() == "Teestunde / Läute die Glocke / Sag Tilda Bescheid", tracked())

-- Touch, on the other branch.
visit "Tilda"
assert(talk.Line:find "War das die Glocke")
typed()
ui.tap "NpcLine"
assert(talk:QuestState "Workshop/Bell" == "Success")
assert(not ui.is_shown "QuestTracker/Card")

-- A scene that is left in the middle of a conversation leaves none behind.
visit "Tilda"
assert(talk.IsConversationActive)
start "Workshop"
wait(0.1)
assert(not talk.IsConversationActive and find("GameController").GameController.State == "Running")
