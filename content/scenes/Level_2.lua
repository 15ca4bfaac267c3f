-- The Twilight Temple, the last island.
local level, island, cutscene = import "prefabs/level", import "prefabs/island", import "prefabs/cutscene"
local pickups, land, quests = import "prefabs/pickups", import "scenes/temple/land", import "scenes/temple/quests"

local function place(name) return import("scenes/temple/" .. name) end

return {
  level {
    start = land.on(-53, -147, 0.3), heading = 28, music = "Level2", finished_title = "Thanks for playing!",
    on_continue = {
      -- The music starts over after a pause, so the zone that the player is in must speak again.
      call(ref "Zones", "SetActive", false), call(ref "Zones", "SetActive", true),
      call(ref "Curtain Call", "SetActive", false),
    },
  },
  island.ground "Island" {
    land = land.terrain, environment = land.environment,
    bare = { { 0, 44, 60 }, { 0, -8, 38 }, { 0, 94, 36 }, { -50, 44, 36 }, { 50, 44, 36 }, { -21, -74, 8 } },
  },
  each({ "shore", "grove", "court", "building", "rooms", "summit", "greenery", "zones" }, place),
  place "rounds",
  object "Rewards" {
    each({ quests.STARS, quests.GATE, quests.GEMS, quests.BEACON }, function(quest)
      return QuestListener {
        quest = quest, onSuccess = call("GameController.QuestFinished", quest),
        onActive = call("MusicController.PlaySound", "event:/game/general/quest_accepted"),
      }
    end),
  },
  pickups.checkpoints "Checkpoints" {
    pickups.checkpoint "Shore Bud" { at = land.on(-58, -140) },
    pickups.checkpoint "Court Bud" { at = land.on(-32, -44) },
    pickups.checkpoint "Lagoon Bud" { at = land.on(33, -70) },
  },
  cutscene "Opening" {
    at_start = true, seconds = 9,
    track = { { 36, 92, -34 }, { 30, 66, -100 }, { -16, 36, -146 }, { -59, 8, -159 } },
    look = { { 0, 92, 60 }, { 0, 66, 40 }, { 0, 46, 10 }, { 0, 32, -20 } },
  },
}
