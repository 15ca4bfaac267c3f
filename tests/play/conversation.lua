-- Tilda's tea quest in the workshop, talked through with each kind of device.
local ui, steer = include "lib/ui", include "lib/steer"
local hearing = include "lib/hearing"
local talk

-- Steps away from Tilda, and up to her again.
local function visit_tilda()
  steer.walk_up_to("Tilda", vec(8, 0, -3))
  wait(0.1)
end

local function typed(card)
  wait_until(function() return not find(card or "NpcLine").SubtitlePanelNpc.IsTyping end, 4, "the line to be typed")
end

local function tracked() return table.concat(find("QuestTracker").QuestTracker.Lines, " / ") end

start "Workshop"
talk = service "DialogueSystem"
wait(0.5)

-- Keyboard and mouse: the first press finishes the line, the second goes on.
visit_tilda()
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
visit_tilda()
typed()
ui.press "a"
ui.press "dpdown"
ui.press "dpdown"
ui.press "a"
assert(talk.Line:find "heart of gold")
typed()
sounds()
ui.press "a"
assert(not hearing.heard "jump")
assert(tracked() == "Tea Time / Ring the bell", tracked())

steer.follow { find("Tilda").position + vec(8, 0, -3), find("BellArch").position + vec(0, 0, 7) }
steer.walk_to(find("BellArch").position, { within = 2 })
wait(0.1)
assert(find("QuestTracker/Card").Transform.localScale.x ~= 1, "the tracker gives no punch")
assert(tracked() == "Tea Time / Ring the bell / Tell Tilda", tracked())
find("SettingsController").SettingsController:SetLanguageToGerman()
wait(0.1)
assert(tracked() == "Teestunde / Läute die Glocke / Sag Tilda Bescheid", tracked())

-- Touch, on the other branch.
visit_tilda()
assert(talk.Line:find "War das die Glocke")
typed()
ui.tap "NpcLine"
assert(talk:QuestState "Workshop/Bell" == "Success")
assert(not ui.is_shown "QuestTracker/Card")

-- A scene that is left in the middle of a conversation leaves none behind.
visit_tilda()
assert(talk.IsConversationActive)
start "Workshop"
wait(0.1)
assert(not talk.IsConversationActive and find("GameController").GameController.State == "Running")
