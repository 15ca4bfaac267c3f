-- The cliffs above the pond, with the windmill and the spring.
local nature, island, elements = import "prefabs/nature", import "prefabs/island", import "prefabs/elements"
local pickups, props, palette = import "prefabs/pickups", import "prefabs/props", import "models/palette"
local map = import "scenes/meadow/map"
local on, TOP = map.on, map.HEIGHTS

return object "Heights" {
  map.mood(2, { -70, TOP + 14, 72 }, 28),
  nature.cliff "Spring Rock" { at = { -70, 0, 52 }, height = TOP, scale = { 1.15, 1, 1 } },
  nature.cliff "West Rock" { at = { -92, 0, 56 }, height = 21, seed = 2 },
  nature.cliff "East Rock" { at = { -49, 0, 58 }, height = 19, seed = 3, scale = { 0.9, 1, 0.9 } },
  nature.cliff "Sea Rock" { at = { -96, 0, 82 }, height = 21, seed = 2, rotation = 140 },
  nature.cliff "North Rock" { at = { -72, 0, 98 }, height = 19, seed = 3, rotation = 70 },
  island.waterfall "Waterfall" { at = { -70, TOP, 40 }, rotation = 180, height = TOP, run = 12, width = 8 },
  nature.rock "Spring" { at = { -70, TOP - 0.5, 54 }, scale = { 1.2, 0.9, 0.8 }, seed = 2 },
  nature.reeds "Spring Reeds" { at = { -77, TOP, 51 }, scale = 0.7 },

  elements.windmill "Windmill" { at = on(-76, 80), rotation = -40, scale = 1.3, color = palette.yellow },
  pickups.collectible "Miller's Button" { at = on(-76, 80, 27.6), name = "Miller's button", shape = "button", color = palette.teal },
  props.pot "Mill Pot" { at = on(-83, 72, 1.5) },
  pickups.coins "Up the Hill" { on = map.land, from = { -19, 65 }, to = { -28, 82 }, count = 4 },
  pickups.coins "To the Mill" { on = map.land, from = { -37, 87 }, to = { -56, 83 }, count = 4 },
}
