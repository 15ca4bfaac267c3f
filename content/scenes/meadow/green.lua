-- The way up from the beach, and the village green where Amelie frets over her picnic.
local nature, village, props = import "prefabs/nature", import "prefabs/village", import "prefabs/props"
local pickups, characters, elements = import "prefabs/pickups", import "prefabs/characters", import "prefabs/elements"
local palette, map = import "models/palette", import "scenes/meadow/map"
local on = map.on

return object "Green" {
  DrawDistance { reach = 170 },
  village.jetty "Landing" { at = { 0, 1.7, -131 }, rotation = 180, length = 22 },
  pickups.coins "Welcome" { on = map.land, from = { -2, -102 }, to = { 1, -76 }, count = 6 },
  nature.bluebell "Left Bell" { at = on(-15, -101), rotation = 20, scale = 1.1 },
  nature.tulip "Right Tulip" { at = on(12, -92), color = palette.red, scale = 1.1 },
  nature.daisy "Right Daisy" { at = on(15, -101), rotation = 200, scale = 0.8 },
  nature.bush "Left Bush" { at = on(-10, -93), scale = 0.55 },
  nature.tuft "Right Tuft" { at = on(9, -84), scale = 0.7 },
  village.bunting "Welcome Flags" { at = on(1, -76), span = 18 },
  village.fence "Left Fence" { at = on(-15, -75), rotation = 10 },
  village.fence "Right Fence" { at = on(17, -75), rotation = -12 },

  village.cottage "Amelie's House" { at = on(-15, -33), rotation = -30, color = palette.orange },
  village.cottage "Bees' House" { at = on(24, -38), rotation = 55, color = palette.yellow, door = palette.red, scale = 0.9 },
  village.cottage "Corner House" { at = on(21, -68), rotation = 120, color = palette.pink, door = palette.violet, scale = 0.7 },
  pickups.coins "Roof Coins" { around = on(-15, -33, 16), radius = 4.5, count = 5 },
  elements.pinwheel "Pinwheel" { at = on(-16, -64), rotation = -30, scale = 0.8 },
  props.pot "Green Pot" { at = on(-6, -37, 1.5) },
  props.pot "Second Pot" { at = on(16, -46, 1.5) },

  object "Provisions" {
    at = on(-6.5, -45.5), rotation = -30, DrawDistance { reach = 80 },
    village.blanket "Cloth" { scale = 0.5, solid = false },
    village.treat "Basket" { at = { -1, 0, 1 }, is = "basket", rotation = 30, scale = 0.9 },
    nature.acorn "Acorn" { at = { 2, 0.7, -1.5 }, rotation = { 75, 40, 0 }, scale = 0.7 },
  },
  each({ { 0.5, -72 }, { 1.5, -68.5 }, { -0.5, -65 }, { 0.8, -61.5 }, { -2.5, -58 }, { 3, -57 }, { 6, -53 }, { -6.5, -53.5 }, { 4.5, -45 } }, function(place, i)
    return nature.paving "Flagstone" { at = on(place[1], place[2], -0.04), size = 3, rotation = i * 37, solid = false }
  end),
  characters.ant "Amelie" {
    at = on(0, -50), rotation = 180, wear = "flower", talk = "Meadow/Amelie", marker = { quest = "Meadow/Picnic" },
  },
  pickups.coins "To the Race" { on = map.land, from = { 22, -55 }, to = { 44, -64 } },
  pickups.coins "To the Nursery" { on = map.land, from = { -16, -53 }, to = { -32, -55 }, count = 4 },
}
