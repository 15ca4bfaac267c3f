-- One of each kind of character. Anton asks for his three charges to be brought up onto the stump.
local characters, nature = import "prefabs/characters", import "prefabs/nature"

local function baby(name, at, color)
  return characters.baby(name) {
    at = at, color = color, follows = true,
    on_follow = call("DialogueSystem.AddToVariable", "Workshop.Babies", 1),
    on_lost = { call("DialogueSystem.AddToVariable", "Workshop.Babies", -1), call(ref(name), "BodyMovement.SetPlayerInteractionToLookAt") },
  }
end

return object "Village" {
  at = { -46, 0, -30 },
  characters.ant "Anton" {
    rotation = 70, wear = "scarf", talk = "Workshop/Anton", marker = { quest = "Workshop/Outing" },
  },
  characters.bee "Bruna" { path = { { 14, 0, -14 }, { 22, 0, -22 }, { 14, 0, -32 }, { 4, 0, -24 }, closed = true }, talk = "Workshop/Bruna" },
  characters.fly "Fritz" { at = { 4, 0, 14 }, rotation = 110, wear = "bow_tie", talk = "Workshop/Fritz", bubble = false },
  characters.spider "Opa" { at = { -8, 0, 9 }, rotation = 100, wear = { "glasses", "moustache" } },
  baby("Pip", { -8, 0, -8 }),
  baby("Pop", { -14, 0, -12 }, "#8fd8ff"),
  baby("Pup", { -20, 0, -8 }, "#c6e86b"),
  nature.stump "Lookout" { at = { -18, 0, -28 }, height = 14 },
  object "View" {
    at = { -18, 15, -28 }, layer = "Trigger", SphereCollider { radius = 3, isTrigger = true },
    ConversationTrigger { conversation = "Workshop/View", condition = "QuestState('Workshop/Outing') == 'Active' and Get('Workshop.Babies') == 3" },
    TriggerListener { onEnter = call(ref ".", "ConversationTrigger.Start") },
  },
}
