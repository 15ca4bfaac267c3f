-- The ground and all that grows wild on it, and the checkpoints along the path.
local island, nature, scatter = import "prefabs/island", import "prefabs/nature", import "lib/scatter"
local pickups, palette, map = import "prefabs/pickups", import "models/palette", import "scenes/meadow/map"
local land, on = map.land, map.on

-- Tall things keep off the paths and out of the racers' way.
local function roomy(x, z)
  return (x < 60 or x > 100) and land:IsTurf(x, z) and land:IsTurf(x + 4, z) and land:IsTurf(x - 4, z) and land:IsTurf(x, z + 4) and land:IsTurf(x, z - 4)
end
local function verge(x, z) return land:IsTurf(x, z) and land:IsTurf(x + 3, z + 3) and land:IsTurf(x - 3, z - 3) and land:IsTurf(x + 3, z - 3) and land:IsTurf(x - 3, z + 3) end
local function wild(plan) return merge({ on = land, radius = 125, avoid = map.clearings, ground = roomy, sink = 0.2 }, plan) end
local function tinted(kind, color) return { kind, color = color } end

local function skerry(x, z, height, growth, scale)
  return object "Skerry" {
    at = { x, 0, z }, rotation = x,
    nature.cliff "Rock" { height = height, scale = { 1.3, 1, 1.3 } },
    nature.rock "Boulder" { at = { 20, -1, 4 }, scale = 2 },
    growth "Growth" { at = { 0, height, 0 }, scale = scale },
  }
end

return {
  island.ground "Island" {
    land = land, environment = map.environment, bare = map.floors,
    scatter "Mushrooms" (wild {
      nature.toadstool, nature.parasol, nature.bell_mushroom, count = 15, spacing = 30, scale = { 0.8, 1.35 }, tilt = 5,
    }),
    scatter "Flowers" (wild {
      nature.daisy, nature.tulip, tinted(nature.tulip, palette.yellow), nature.bluebell, count = 42, spacing = 13, scale = { 0.9, 1.5 }, tilt = 6,
      reach = 150,
    }),
    scatter "Greenery" (wild { nature.tuft, nature.bush, nature.tuft, count = 100, spacing = 9, scale = { 0.6, 1.2 }, ground = verge, reach = 85 }),
    scatter "Clover" (wild { nature.clover, count = 22, spacing = 12, scale = { 0.8, 1.3 }, reach = 75 }),
    scatter "Boulders" {
      nature.rock, { nature.rock, seed = 2 }, on = land, radius = { 115, 170 }, ground = "water", count = 16, spacing = 30,
      scale = { 0.9, 2.2 }, tilt = 12, avoid = { { -135, -62, 36 }, { 0, -135, 20 } },
    },
    scatter "Shells" { nature.scallop, nature.starfish, on = land, radius = { 110, 160 }, ground = "beach", count = 20, spacing = 16, reach = 70, avoid = map.clearings },
    scatter "Blossoms" {
      nature.blossoms, tinted(nature.blossoms, palette.pink), tinted(nature.blossoms, palette.yellow), nature.blossoms, nature.small_mushrooms, nature.pebbles,
      on = land, radius = 125, count = 300, spacing = 5, avoid = map.floors, reach = 52,
    },
    scatter "Sprigs" { nature.sprigs, on = land, radius = 125, count = 650, spacing = 3, avoid = map.floors, reach = 52, scale = { 0.7, 1.3 } },
    skerry(-150, 230, 14, nature.toadstool, 2), skerry(250, 110, 14, nature.parasol, 1.6), skerry(-270, -10, 14, nature.toadstool, 1.6),
    nature.motes "Pollen" { at = { 0, 14, 0 }, size = { 200, 20, 200 }, rate = 24 },
  },
  pickups.checkpoints "Checkpoints" {
    DrawDistance { reach = 90 },
    each({ { 7, -108 }, { 47, -81 }, { 67, 88 }, { -54, 92 }, { -39, -12 }, { -96, -68 } }, function(place, i)
      return pickups.checkpoint("Bud" .. i) { at = on(place[1], place[2]) }
    end),
  },
}
