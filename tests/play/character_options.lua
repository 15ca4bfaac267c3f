-- The options of the character prefab that the workshop's village leaves out.
local ui, steer = include "lib/ui", include "lib/steer"

start "scenes/yard.lua"
local talk = service "DialogueSystem"
spawn [[
  local characters = import "prefabs/characters"
  return {
    characters.ant "Shy" { at = { 15, 2, 0 }, follows = "near", speed = 3 },
    characters.baby "Tot" { at = { -10, 2, 0 }, follows = true },
    characters.fly "Clerk" { at = { 0, 2, 20 }, marker = { { quest = "Workshop/Bell" }, { quest = "Workshop/Bell", entry = 2 } } },
    object "Crib" {
      at = { -10, 2, -15 }, layer = "Trigger", SphereCollider { radius = 3, isTrigger = true },
      TriggerListener { onEnter = characters.settle "Tot" },
    },
  }
]]
wait(0.2)

local function follows(name) return find(name .. "/Company").NPC.IsFollowing end

steer.walk_to(find "Shy", { within = 5 })
assert(follows "Shy")
steer.walk_to(find "Tot", { within = 3 })
assert(follows "Tot" and not follows "Shy")
steer.walk_to(find "Crib")
steer.walk_to(vec(5, 2, -20))
steer.walk_to(find "Tot", { within = 2 })
assert(not follows "Tot")

for _, step in ipairs {
  { "", true, false },
  { "StartQuest('Workshop/Bell')", false, false },
  { "CompleteEntry('Workshop/Bell', 1)", false, true },
  { "SetQuestState('Workshop/Bell', 'Success')", false, false },
} do
  talk:Run(step[1])
  wait()
  assert(ui.is_shown "Clerk/Overhead/Pins/Marker1" == step[2] and ui.is_shown "Clerk/Overhead/Pins/Marker2" == step[3], step[1])
end

-- Someone with nothing to say yet shows no prompt.
spawn [[return import("prefabs/characters").ant "Mute" {
  at = { 20, 2, 20 }, talk = "Workshop/View", condition = "Get('Workshop.Babies') == 3",
}]]
steer.place(vec(20, 2, 17))
wait(0.3)
assert(not ui.is_shown "Mute/Overhead/Prompt" and not ui.is_shown "InteractButton")
talk:SetVariable("Workshop.Babies", 3)
wait(0.3)
assert(ui.is_shown "Mute/Overhead/Prompt")
