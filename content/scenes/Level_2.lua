-- The Twilight Temple, the last island.
local level, island, cutscene = import "prefabs/level", import "prefabs/island", import "prefabs/cutscene"
local pickups, land = import "prefabs/pickups", import "scenes/temple/land"

local function place(name) return import("scenes/temple/" .. name) end

return {
  level {
    start = land.on(-53, -147, 0.3), heading = 28, music = "Level2",
    -- The music starts over after a pause, so the zone that the player is in must speak again.
    on_continue = { call(ref "Zones", "SetActive", false), call(ref "Zones", "SetActive", true) },
  },
  island.ground "Island" {
    land = land.terrain, environment = land.environment,
    bare = { { 0, 44, 60 }, { 0, -8, 38 }, { 0, 94, 36 }, { -50, 44, 36 }, { 50, 44, 36 }, { -21, -74, 8 } },
  },
  each({ "shore", "grove", "court", "building", "rooms", "summit", "greenery", "zones" }, place),
  pickups.checkpoints "Checkpoints" {
    pickups.checkpoint "Shore Bud" { at = land.on(-58, -140) },
    pickups.checkpoint "Court Bud" { at = land.on(7, -83) },
    pickups.checkpoint "Lagoon Bud" { at = land.on(33, -70) },
  },
  cutscene "Opening" {
    at_start = true, seconds = 9,
    track = { { 70, 96, -20 }, { 40, 66, -84 }, { -20, 34, -136 }, { -59, 8, -159 } },
    look = { { 0, 84, 60 }, { 0, 50, 30 }, { 0, 32, -10 }, { -10, 14, -60 } },
  },
}
