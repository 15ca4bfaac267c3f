-- Where the player comes ashore: a sunken statue, a stargazer, and a lantern-lit way up to the court.
local nature, pickups, props = import "prefabs/nature", import "prefabs/pickups", import "prefabs/props"
local characters, floating = import "prefabs/characters", import "prefabs/floating"
local land, fittings, quests = import "scenes/temple/land", import "scenes/temple/fittings", import "scenes/temple/quests"
local on = land.on

return object "Shore" {
  floating.raft "Ferry" { at = { -72, 0, -184 }, rotation = 30, tether = 20 },
  characters.fly "Kepi" {
    at = on(-43, -128), rotation = 170, wear = "glasses", talk = "Temple/Kepi", marker = { quest = quests.STARS },
  },
  nature.lantern "Landing Lantern" { at = on(-39, -141) },
  nature.lantern "Bend Lantern" { at = on(-24, -119) },
  nature.column "Leaning Column" { at = on(-62, -122, -1), rotation = { 8, 0, 12 }, height = 15, broken = true },
  nature.block "Fallen Block" { at = on(-69, -131, -1), rotation = { 6, 30, 8 } },

  fittings.statue "Sunken Statue" { at = on(20, -128, -1.5), rotation = { -6, -100, 7 } },
  fittings.fallen_star "Statue Star" { at = on(23.5, -127, 8.9) },
  props.pot "Shore Pot" { at = on(-24, -137, 1.5) },

  pickups.coins "Beach Coins" { on = land.terrain, from = { -46, -139 }, to = { -37, -131 }, count = 3 },
  pickups.coins "Bend Coins" { on = land.terrain, from = { -28, -127 }, to = { -12, -123 }, count = 4 },
  pickups.coins "Ramp Coins" { on = land.terrain, from = { -4, -113 }, to = { 0, -94 }, count = 5 },
  each({ -1, 1 }, function(side)
    return {
      nature.rock "Ramp Rock" { at = on(side * 15, -104, -1), rotation = side * 50, scale = 1.1, tint = "#d8d0f8" },
      nature.bush "Ramp Bush" { at = on(side * 10, -98), scale = 0.7, tint = "#a8e0e8" },
      nature.bluebell "Ramp Bell" { at = on(side * 11 - 3, -111), rotation = side * -90, scale = 0.8, color = "#8fc0ff", glow = 0.7 },
    }
  end),
  nature.arch "Court Arch" { at = on(0, -90, -0.5), span = 16, height = 14 },
  fittings.ivy "Arch Ivy" { at = on(-7, -92.6, 21) },
}
