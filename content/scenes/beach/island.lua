-- The ground, the sea, and what grows or lies about all over.
local island, nature, scatter = import "prefabs/island", import "prefabs/nature", import "lib/scatter"
local layout, things, palette = import "scenes/beach/layout", import "scenes/beach/things", import "models/palette"
local land = layout.land

local function between(low, high) return function(_, _, height) return height > low and height < high end end
local function on_ground(x, z) return { x, land:HeightAt(x, z), z } end
local function circle(point, radius) return { point[1], point[2], radius } end

-- Rocks keep clear of the way, which they would spoil with short cuts.
local way = {
  circle(layout.castle.map(0, 0), 40), circle(layout.hops.map(0, 24), 28), circle(layout.swing.map(0, 20), 42),
  circle(layout.bridge.map(0, 42), 34), circle(layout.green.map(24, 62), 28),
}

-- Where the camera lies in the grass while the player aims.
local lookouts = { circle(layout.clam.map(0, -19), 10), circle(layout.green.map(-3, -28), 9) }

return island.ground "Island" {
  land = land, environment = merge(import("prefabs/environments").morning_beach, { sun = { 42, 14, 0 } }),

  nature.palm "Sandbank Palm" { at = on_ground(15, -58), rotation = 200 },
  nature.palm "Small Sandbank Palm" { at = on_ground(23, -54), rotation = 330, scale = 0.7 },
  nature.bush "Sandbank Bush" { at = on_ground(11, -55) },
  nature.cliff "Gull Rock" { at = { -130, 0, 52 }, height = 30, sandy = true, seed = 3 },
  nature.cliff "Gull Chick" { at = { -112, 0, 70 }, height = 14, sandy = true, seed = 2, scale = 0.8 },
  nature.palm "Gull Palm" { at = { -130, 30, 52 }, scale = 0.7 },
  nature.cliff "Far Stack" { at = { 40, 0, 128 }, height = 30, sandy = true, seed = 3, rotation = 70 },

  scatter "Boulders" {
    { nature.rock, sandy = true }, { nature.rock, sandy = true, seed = 2 },
    on = land, radius = 180, ground = between(-3, -0.6), count = 18, spacing = 22, scale = { 0.7, 1.5 }, tilt = 12, avoid = way,
  },
  scatter "Corals" {
    { things.coral, color = "#ff7f8e" }, { things.coral, color = "#ffab5c" }, { things.coral, color = "#c08cf5" },
    on = land, radius = 180, ground = between(-2.4, -0.3), count = 30, spacing = 12, scale = { 0.7, 1.2 },
  },
  scatter "Starfish" {
    nature.starfish, { nature.starfish, color = palette.violet }, { nature.pebbles, sandy = true },
    on = land, radius = 180, ground = between(0.2, 2.1), count = 32, spacing = 13, scale = { 0.4, 0.8 },
    avoid = { way[1], circle(layout.shore.map(0, 8), 15), circle(layout.shore.map(0, 32), 13) },
  },
  scatter "Sprigs" { nature.sprigs, on = land, radius = 180, count = 220, spacing = 3, scale = { 0.6, 1.1 }, avoid = lookouts },
  scatter "Blossoms" {
    nature.blossoms, { nature.blossoms, color = palette.pink }, { nature.blossoms, color = palette.yellow },
    on = land, radius = 180, count = 56, spacing = 6, avoid = lookouts,
  },
}
