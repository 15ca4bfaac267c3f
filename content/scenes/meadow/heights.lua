-- The cliffs above the pond, with the windmill and the spring.
local nature, island, elements = import "prefabs/nature", import "prefabs/island", import "prefabs/elements"
local pickups, props, palette = import "prefabs/pickups", import "prefabs/props", import "models/palette"
local village, map = import "prefabs/village", import "scenes/meadow/map"
local on, TOP = map.on, map.HEIGHTS

return object "Heights" {
  map.mood(2, { -70, TOP + 14, 72 }, 28),
  nature.cliff "Spring Rock" { at = { -70, 0, 52 }, height = TOP, scale = { 1.15, 1, 1 } },
  nature.cliff "West Rock" { at = { -92, 0, 56 }, height = 21, seed = 2 },
  nature.cliff "East Rock" { at = { -49, 0, 58 }, height = 19, seed = 3, scale = { 0.9, 1, 0.9 } },
  nature.cliff "Sea Rock" { at = { -96, 0, 82 }, height = 21, seed = 2, rotation = 140 },
  nature.cliff "North Rock" { at = { -72, 0, 98 }, height = 19, seed = 3, rotation = 70 },
  nature.cliff "Ramp Rock" { at = { -42, 0, 102 }, height = 14, seed = 2, scale = { 0.9, 1.07, 0.8 } },
  island.waterfall "Waterfall" { at = { -70, TOP, 40 }, rotation = 180, height = TOP, run = 12, width = 8 },
  nature.rock "Spring" { at = { -71, TOP - 0.5, 54 }, scale = { 0.9, 0.7, 0.7 }, seed = 2 },
  nature.reeds "Spring Reeds" { at = { -77, TOP, 51 }, scale = 0.7 },

  elements.windmill "Windmill" { at = on(-76, 80), rotation = -55, scale = 1.3, color = palette.yellow },
  pickups.collectible "Miller's Button" { at = on(-76, 80, 27.6), name = "Miller's button", shape = "button", color = palette.teal },
  object "Miller's Garden" {
    DrawDistance { reach = 120 },
    village.fence "Fence" { at = on(-64, 91), rotation = -8 },
    village.fence "Far Fence" { at = on(-88, 76), rotation = 80 },
    nature.tulip "Tulip" { at = on(-55, 93), color = palette.red, scale = 0.9 },
    nature.tulip "Other Tulip" { at = on(-40, 93), color = palette.yellow, scale = 0.8 },
    nature.daisy "Daisy" { at = on(-52, 72), rotation = 120, scale = 0.9 },
    nature.toadstool "Toadstool" { at = on(-84, 64), scale = 0.8, color = palette.orange },
    each({ { -46, 79 }, { -36, 77 }, { -47, 92 }, { -29, 91 }, { -72, 90 }, { -82, 86 } }, function(place, i)
      return (i % 2 == 0 and nature.tuft or nature.bush) "Greenery" { at = on(place[1], place[2], -0.3), rotation = i * 70, scale = 0.55 }
    end),
  },
  props.pot "Mill Pot" { at = on(-83, 72, 1.5) },
  pickups.coins "Up the Hill" { on = map.land, from = { -19, 65 }, to = { -28, 82 }, count = 4 },
  pickups.coins "To the Mill" { on = map.land, from = { -37, 87 }, to = { -56, 83 }, count = 4 },
}
