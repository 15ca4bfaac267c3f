-- The workshop's island. The lawn is level and bare for 80 units each way; scenery stands around it.
local island, nature, scatter = import "prefabs/island", import "prefabs/nature", import "lib/scatter"
local palette = import "models/palette"
local environment = import("prefabs/environments").sunny_meadow

local LAWN = 2.5

local land = TerrainData(merge(environment.ground, {
  size = 384,
  { plateau = { 0, 0 }, size = { 110, 110 }, radius = 68, height = 0.9, edge = 42, wobble = 8 },
  { plateau = { 0, 0 }, size = { 120, 120 }, radius = 48, height = LAWN, edge = 10, wobble = 6 },
  { plateau = { -62, 112 }, radius = 12, height = 8, edge = 20, wobble = 2 },
  { hill = { 70, 110 }, radius = 32, height = 8 },
  { hill = { -110, -50 }, radius = 30, height = 7 },
  { pond = { { 4, 103 }, { 8, 135 } }, radius = 8, height = -2.5, edge = 12, wobble = 2 },
  { plateau = { 0, 0 }, size = { 160, 160 }, radius = 2, height = LAWN, edge = 8 },
  { path = { { 0, -115 }, { 2, -60 }, { -1, 0 }, { 2, 50 }, { 0, 88 } }, radius = 3.6, wobble = 0.8 },
  { path = { { -115, 4 }, { -55, -2 }, { 0, 0 }, { 55, 2 }, { 115, -3 } }, radius = 3.6, wobble = 0.8 },
  { path = { 0, 0 }, radius = 10, wobble = 1 },
  { patch = { -62, 106 }, radius = 22, wobble = 4 },
  { patch = { 100, -45 }, radius = 18, wobble = 4 },
}))

local function on_ground(x, z) return { x, land:HeightAt(x, z), z } end

local function beyond_lawn(x, z) return math.max(math.abs(x), math.abs(z)) > 88 and land:IsTurf(x, z) end
local function border(plan) return merge({ on = land, radius = { 88, 150 }, ground = beyond_lawn }, plan) end

return island.ground "Island" {
  at = { 0, -LAWN, 0 }, land = land, environment = environment,

  nature.tree "Old Oak" { at = on_ground(-62, 112), scale = 1.15, LODController {} },
  nature.cliff "Spring Rock" { at = { 4, 0, 124 }, height = 26, scale = { 1.2, 1, 1 } },
  nature.cliff "Low Rock" { at = { 26, 0, 122 }, height = 15, seed = 2 },
  nature.cliff "Far Rock" { at = { -17, 0, 127 }, height = 19, seed = 3, scale = 0.9 },
  island.waterfall "Waterfall" { at = { 4, 26, 112 }, rotation = 180, height = 26, run = 12 },
  nature.lily_pad "Lily" { at = { -4, 0, 99 }, flower = palette.pink, scale = 0.8 },
  nature.lily_pad "Lily Pad" { at = { 11, 0, 100 }, rotation = 130, scale = 0.7 },
  nature.reeds "Reeds" { at = on_ground(-13, 103) },
  nature.toadstool "Giant Toadstool" { at = on_ground(68, 108), scale = 2.6, rotation = 40 },
  nature.arch "Gate" { at = on_ground(96, -2), rotation = 90 },
  nature.column "Column" { at = on_ground(98, 20) },
  nature.column "Broken Column" { at = on_ground(99, -22), height = 9, broken = true },
  nature.lantern "Lantern" { at = on_ground(89, 12) },
  nature.log "Hollow Log" { at = on_ground(-98, 26), rotation = 15, hollow = true },
  nature.stump "Stump" { at = on_ground(-98, -20) },

  scatter "Mushrooms" (border {
    nature.toadstool, nature.parasol, nature.bell_mushroom, count = 21, spacing = 24, scale = { 0.8, 1.5 }, tilt = 5,
  }),
  scatter "Flowers" (border {
    nature.daisy, nature.tulip, { nature.tulip, color = palette.yellow }, nature.bluebell,
    count = 36, spacing = 11, scale = { 0.9, 1.4 }, tilt = 6,
  }),
  scatter "Greenery" (border { nature.bush, nature.tuft, nature.tuft, nature.clover, count = 90, spacing = 7, scale = { 0.9, 1.5 } }),
  scatter "Boulders" {
    nature.rock, { nature.rock, seed = 2 }, on = land, radius = { 110, 175 }, ground = "water", count = 16, spacing = 25,
    scale = { 0.9, 2.2 }, tilt = 12,
  },
  scatter "Palms" { nature.palm, on = land, around = { 0, -125 }, radius = { 20, 100 }, ground = "beach", count = 5, spacing = 30 },
  scatter "Shells" { nature.scallop, nature.starfish, nature.conch, on = land, radius = { 100, 170 }, ground = "beach", count = 24, spacing = 12 },
  scatter "Blossoms" {
    nature.blossoms, { nature.blossoms, color = palette.pink }, nature.blossoms, nature.pebbles,
    on = land, radius = 110, count = 120, spacing = 6,
  },
  scatter "Sprigs" { nature.sprigs, on = land, radius = 115, count = 420, spacing = 3, scale = { 0.7, 1.3 } },
  nature.motes "Pollen" { at = { 0, 10, 0 }, size = { 120, 14, 120 }, rate = 14 },
}
