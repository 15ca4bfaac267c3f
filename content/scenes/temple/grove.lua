-- West of the court: glowing mushrooms under a tree in blossom, and a hollow log with a star in it.
local nature, pickups, characters = import "prefabs/nature", import "prefabs/pickups", import "prefabs/characters"
local land, fittings, scatter = import "scenes/temple/land", import "scenes/temple/fittings", import "lib/scatter"
local on = land.on

return object "Grove" {
  nature.tree "Blossom Tree" { at = on(-90, -34), color = "#ffc2dc", shade = "#d96fb0", moss = false, LODController {} },
  nature.log "Hollow Log" { at = on(-86, -73), rotation = 75, hollow = true, length = 22 },
  fittings.fallen_star "Log Star" { at = on(-86, -73, 0.6) },
  nature.bell_mushroom "Great Bell" { at = on(-66, -82), scale = 2.1, color = "#6fe0e8", glow = 0.6 },
  nature.bell_mushroom "Second Bell" { at = on(-60, -46), scale = 1.6, color = "#c08cff", glow = 0.6 },
  pickups.coin "Bell Coin" { at = on(-66, -82, 25), amount = 5 },
  characters.bee "Dozy" { at = on(-68, -56), rotation = 120, wear = "acorn_cap", talk = "Temple/Dozy" },
  pickups.coins "Grove Coins" { on = land.terrain, from = { -44, -61 }, to = { -72, -69 }, count = 6 },
  scatter "Glowing Bells" {
    { nature.bell_mushroom, color = "#c08cff", glow = 0.6 }, { nature.bluebell, color = "#8fc0ff", glow = 0.7 },
    { nature.bell_mushroom, color = "#6fe0e8", glow = 0.6 },
    on = land.terrain, around = { -80, -56 }, radius = { 14, 34 }, count = 9, spacing = 11, scale = { 0.7, 1.2 }, tilt = 6,
    avoid = { { -86, -73, 17 }, { -66, -82, 12 }, { -90, -34, 14 }, { -56, -62, 14 }, { -60, -46, 10 } },
  },
  nature.motes "Grove Fireflies" { at = on(-76, -60, 8), size = { 60, 12, 60 }, rate = 10, glow = true },
}
