-- The way up from the beach, and the village green where Amelie frets over her picnic.
local nature, village, props = import "prefabs/nature", import "prefabs/village", import "prefabs/props"
local pickups, characters, elements = import "prefabs/pickups", import "prefabs/characters", import "prefabs/elements"
local palette, map = import "models/palette", import "scenes/meadow/map"
local on = map.on

return object "Green" {
  village.jetty "Landing" { at = { 0, 1.5, -124 }, rotation = 180, length = 20 },
  pickups.coins "Welcome" { on = map.land, from = { -2, -102 }, to = { 1, -76 }, count = 6 },
  nature.bluebell "Left Bell" { at = on(-10, -94), rotation = 80, scale = 1.2 },
  nature.tulip "Right Tulip" { at = on(8, -92), color = palette.red, scale = 1.1 },
  nature.bush "Left Bush" { at = on(-12, -102), scale = 0.8 },
  village.bunting "Welcome Flags" { at = on(1, -76), span = 18 },
  village.fence "Left Fence" { at = on(-15, -75), rotation = 10 },
  village.fence "Right Fence" { at = on(17, -75), rotation = -12 },

  village.cottage "Amelie's House" { at = on(-15, -33), rotation = -30, color = palette.orange },
  village.cottage "Bees' House" { at = on(24, -38), rotation = 55, color = palette.yellow, door = palette.red, scale = 0.9 },
  village.cottage "Corner House" { at = on(21, -68), rotation = 120, color = palette.violet, door = palette.yellow, scale = 0.7 },
  pickups.coins "Roof Coins" { around = on(-15, -33, 16), radius = 4.5, count = 5 },
  elements.pinwheel "Pinwheel" { at = on(-16, -64), rotation = -30, scale = 0.8 },
  props.pot "Green Pot" { at = on(-8, -39, 1.5) },
  props.pot "Second Pot" { at = on(16, -46, 1.5) },

  village.treat "Basket" { at = on(-5, -50), is = "basket", rotation = 30 },
  characters.ant "Amelie" {
    at = on(0, -50), rotation = 180, wear = "flower", talk = "Meadow/Amelie", marker = { quest = "Meadow/Picnic" },
  },
  pickups.coins "To the Race" { on = map.land, from = { 22, -55 }, to = { 44, -64 } },
  pickups.coins "To the Nursery" { on = map.land, from = { -16, -53 }, to = { -32, -55 }, count = 4 },
}
