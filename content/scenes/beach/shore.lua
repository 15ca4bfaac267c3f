-- Where the player wakes up: somebody's place on the beach, with dunes on the left and the lagoon on the right.
local nature, pickups, scatter = import "prefabs/nature", import "prefabs/pickups", import "lib/scatter"
local layout, things, palette = import "scenes/beach/layout", import "scenes/beach/things", import "models/palette"
local ground = layout.ground_of(layout.shore)

return {
  object "Shore" (merge(layout.shore.placement, {
    each({ { 2.6, 8 }, { 4.4, 13 }, { 4.6, 18 }, { 3.6, 23 } }, function(place) return pickups.coin "Coin" { at = ground(place[1], place[2], 1.6) } end),
    things.spot "Welcome Spot" { at = ground(0, 33) },
    things.zone "Earshot" { at = ground(0, 33), radius = 10, on_enter = things.tell "near", on_exit = things.tell "afar" },

    things.towel "Towel" { at = ground(-12, 21, 0.1), rotation = -14, color = palette.teal, scale = 0.85 },
    things.sunshade "Sunshade" { at = ground(-17, 31), rotation = { 0, 0, -7 }, scale = 0.75, color = palette.red },
    pickups.coins "Sunshade Coins" { around = ground(-15, 31, 18), radius = 3, count = 5 },
    things.bucket "Bucket" { at = ground(17, 40, -0.3), rotation = { 0, 30, -5 }, scale = 0.85, color = palette.blue },
    pickups.coin "Bucket Coin" { at = ground(17.6, 40, 9), amount = 5 },
    things.spade "Spade" { at = ground(24, 45), rotation = { 6, 20, -14 }, color = palette.red },
    things.life_ring "Life Ring" { at = ground(21, 17, 0.2), rotation = 20 },
    things.crab "Crab" { at = ground(12, 21), rotation = 205, scale = 0.8 },
    nature.scallop "Scallop" { at = ground(9, 8), rotation = 40, scale = 0.8 },
    nature.conch "Conch" { at = ground(-9, 40), rotation = 60, scale = 0.7 },
    nature.starfish "Starfish" { at = ground(-5.5, 7), scale = 0.6 },
    nature.log "Driftwood" { at = ground(24, -12, -1), rotation = 50, hollow = true, moss = false },
    pickups.coins "Driftwood Coins" { from = ground(18, -17, 1.6), to = ground(30, -7, 1.6), count = 3 },

    nature.palm "Dune Palm" { at = ground(-37, 10), rotation = 150, scale = 1.1 },
    nature.palm "Castle Palm" { at = ground(-28, 50), rotation = 120 },
    nature.palm "Back Palm" { at = ground(-19, -22), rotation = 200, scale = 0.9 },
  })),
  scatter "Dune Grass" {
    nature.tuft, nature.tuft, nature.bush, on = layout.land, around = layout.shore.map(-20, 12), radius = 52, count = 20, spacing = 6, scale = { 0.8, 1.2 },
  },
  import "prefabs/cutscene" "Opening" {
    at_start = true, seconds = 5,
    track = { { 20, 44, -20 }, { -50, 34, -80 }, { -98, 18, -114 }, { -113, 5.9, -110 } },
    look = { { 105, 44, 75 }, { -40, 14, 10 }, { -102, 3.2, -78 } },
    on_end = things.tell "afar",
  },
}
