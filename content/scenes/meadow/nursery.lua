-- Mabel's home under her orb web, and the three children who are missing from it.
local nature, village = import "prefabs/nature", import "prefabs/village"
local pickups, characters = import "prefabs/pickups", import "prefabs/characters"
local palette = import "models/palette"
local map, story = import "scenes/meadow/map", import "scenes/meadow/story"
local on = map.on

local HOME = on(-46, -61)

-- In the order of the quest's entries.
local strays = {
  { name = "Momo", at = on(-30, -92, 0.6), bed = { -3, 0, -2 }, color = "#ffa8c5", greets = true },
  { name = "Lulu", at = on(-66, 70), bed = { 5, 0, -3 }, color = "#ffd75e", greets = true },
  { name = "Pip", at = vec(-156, map.HEADLAND, -62), bed = { -1, 0, -5 }, color = "#8fd8ff" },
}

local function stray(child, entry)
  local name = child.name
  return {
    characters.baby(name) {
      at = child.at, tag = name, color = child.color, follows = true, speed = 9, size = 0.6,
      marker = { quest = "Meadow/Babies", entry = entry, icon = "child_care" },
      on_follow = child.greets and call(ref(name .. "'s Hello"), "ConversationTrigger.Start")
        or call(ref "Within Earshot", "SetActive", false), -- Pip calls from afar instead, until he is fetched.
      on_lost = call(ref(name), "BodyMovement.SetPlayerInteractionToLookAt"),
    },
    child.greets and object(name .. "'s Hello") { ConversationTrigger { conversation = "Meadow/" .. name, conversant = ref(name), once = true } },
    object(name .. "'s Place") {
      at = HOME, layer = "Trigger", SphereCollider { radius = 10, isTrigger = true },
      object "Bed" { at = child.bed },
      -- It leaves the file and runs the last few steps by itself.
      TriggerListener {
        otherTag = name,
        onEnter = merge({
          call(ref(name .. "/Company"), "NPC.StopFollowing"), call(ref(name .. "/Company"), "NPC.SetFollowTarget", ref "Bed"),
          call(ref(name .. "/Invitation"), "SetActive", false),
        }, story.achieve(name)),
      },
    },
  }
end

return object "Nursery" {
  DrawDistance { reach = 150 },
  map.mood(3, HOME, 20),
  village.cottage "Mabel's House" { at = on(-40, -40), rotation = 10, color = palette.pink, door = palette.violet, scale = 0.85 },
  village.blanket "Play Mat" { at = on(-47, -65), rotation = 8, scale = 0.7, color = palette.violet, pale = "#d9c9ff", solid = false },
  village.fence "Playpen" { at = on(-60, -68), rotation = 65 },
  village.fence "Other Playpen" { at = on(-34, -68), rotation = -65 },
  characters.spider "Mabel" {
    at = on(-44, -62), rotation = 20, size = 1.5, color = "#c48be8", wear = { "bow", "glasses" }, talk = "Meadow/Mabel",
    marker = { { quest = "Meadow/Babies" }, { quest = "Meadow/Babies", entry = 4 } },
  },
  pickups.nursery "Siblings" { places = { on(-50, -68), on(-53, -64), on(-44, -70) }, baby = { color = "#c6e86b" } },

  nature.log "Hollow Log" { at = on(-30, -92, -0.5), rotation = 75, length = 22, hollow = true },
  each(strays, stray),
}
