-- The pond, the Skipper's rafts, and his three dewdrops: on an islet, on a wall and under a mushroom.
local nature, village, floating = import "prefabs/nature", import "prefabs/village", import "prefabs/floating"
local pickups, characters, overhead = import "prefabs/pickups", import "prefabs/characters", import "prefabs/characters/overhead"
local scatter, palette = import "lib/scatter", import "models/palette"
local map, story = import "scenes/meadow/map", import "scenes/meadow/story"
local on = map.on

local PARASOL = on(-36, 18)

local function dewdrop(fact, entry, place)
  return pickups.collectible(fact) (merge(place, {
    name = "Dewdrop", shape = "dewdrop", color = "#6fd8ff", on_collect = story.note(fact),
    object "Pin" { at = { 0, 2.4, 0 }, overhead.markers { { quest = "Meadow/Dew", entry = entry, icon = "opacity" } } },
  }))
end

local function lily(x, z, flower) return nature.lily_pad "Lily" { at = { x, 0.1, z }, rotation = x * z, flower = flower, scale = 0.85 } end
local function bank(_, _, height) return height > -0.8 and height < 0.8 end

return object "Pond" {
  DrawDistance { reach = 130 },
  map.mood(1, { -68, 0, 8 }, 38),
  village.jetty "Jetty" { at = { -49, 2.2, -15 }, rotation = -38, length = 12 },
  floating.raft "Red Raft" { at = { -60, 0, -1 }, rotation = -38, tether = 36 },
  floating.raft "Yellow Raft" { at = { -52, 0, 20 }, rotation = 20, tether = 30, color = palette.yellow },
  characters.ant "Skipper" {
    at = on(-53, -21), rotation = 120, color = "#5a6fb8", wear = { "moustache", "acorn_cap" }, talk = "Meadow/Skipper",
    marker = { { quest = "Meadow/Dew" }, { quest = "Meadow/Dew", entry = 4 } },
  },
  nature.toadstool "Mooring" { at = on(-64, -24), scale = 0.8, color = palette.orange },

  dewdrop("IsletDew", 1, { at = on(-78, 17) }),
  nature.tulip "Islet Tulip" { at = on(-81, 21), color = palette.violet },
  dewdrop("WallDew", 2, { at = { -61.5, 15, 42.5 }, rotation = { -90, -25, 0 } }),
  nature.parasol "Dewy Parasol" { at = PARASOL, scale = 1.4, color = palette.teal },
  dewdrop("CapDew", 3, { at = PARASOL + vec(-2.2, 24.3, -7), rotation = { 180, 0, 0 } }),
  pickups.coins "Up the Stalk" { from = PARASOL + vec(0, 4, -3.6), to = PARASOL + vec(-1.2, 19, -3), count = 4 },

  lily(-88, -4, palette.pink), lily(-92, 6), lily(-80, 0, palette.white), lily(-50, 4), lily(-60, 30, palette.pink), lily(-76, -10),
  pickups.coins "Lily Coins" { from = { -88, 2, -4 }, to = { -92, 2, 6 }, count = 3, arch = 2 },
  scatter "Reeds" {
    nature.reeds, { nature.reeds, seed = 2 }, on = map.land, around = { -70, 12 }, radius = { 22, 40 }, ground = bank, count = 12, spacing = 10, reach = 95,
    avoid = { { -53, -10, 14 }, { -70, 44, 18 } }, scale = { 0.7, 1.1 },
  },
}
