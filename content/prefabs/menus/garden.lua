-- The view behind the main menus: a corner of a small island, with the menus' side of the picture kept calm.
local island, nature, scatter = import "prefabs/island", import "prefabs/nature", import "lib/scatter"
local spider, palette = import "prefabs/spider", import "models/palette"
local environment = import("prefabs/environments").sunny_meadow

local land = TerrainData(merge(environment.ground, {
  size = 192,
  { plateau = { 8, 4 }, radius = 40, height = 0.9, edge = 24, wobble = 4 },
  { plateau = { 10, 2 }, radius = 28, height = 2.5, edge = 8, wobble = 3 },
  { hill = { 34, 26 }, radius = 22, height = 6 },
  { path = { { -12, -20 }, { -6, 2 }, { -10, 20 }, { -20, 36 } }, radius = 2.6, wobble = 0.6 },
}))

local function on_ground(x, z) return { x, land:HeightAt(x, z), z } end
local function loop(...) return Animator { { name = "Loop", clip = AnimationClip { loop = true, ... } } } end

local STUMP, STUMP_HEIGHT = on_ground(5.6, -3), 4.05

-- It waves, and is not there until the player has been asked about spiders.
local host = object "Host" {
  active = false, at = { STUMP[1], STUMP[2] + STUMP_HEIGHT, STUMP[3] }, rotation = 208,
  ArachnophobiaFilter { spider = ref "Spider" },
  spider.thumbnail "Spider" {
    scale = 1.25,
    loop(
      {
        object = "TipR1", member = "localPosition",
        { 0, { 1.2, 1.5, 1.3 } }, { 0.3, { 1.7, 1.7, 1.1 } }, { 0.6, { 1.1, 1.8, 1.3 } }, { 0.9, { 1.7, 1.7, 1.1 } },
        { 1.2, { 1.1, 1.8, 1.3 } }, { 1.8, { 1.1, 0, 1.6 } }, { 4.5, { 1.1, 0, 1.6 } }, { 5, { 1.2, 1.5, 1.3 } },
      },
      {
        object = "Root", member = "localRotation",
        { 0, { -8, 0, 6 } }, { 1.3, { -10, 0, 8 } }, { 2.4, { -2, -12, -3 } }, { 3.6, { -4, 10, 0 } }, { 5, { -8, 0, 6 } },
      }
    ),
  },
}

return {
  object "MenuCamera" {
    at = { 0, 9.5, -17 }, rotation = { 2, 0, 0 },
    Camera { fieldOfView = 48 },
    loop { member = "localPosition", relative = true, { 0, { 0, 0, 0 } }, { 9, { 1.2, 0.5, 0.4 } }, { 18, { 0, 0, 0 } } },
  },
  island.ground "Garden" {
    land = land, environment = environment,
    nature.stump "Stump" { at = STUMP, height = 7, scale = 0.58 },
    nature.toadstool "Toadstool" { at = on_ground(17, 16), scale = 1.25, rotation = 40 },
    nature.parasol "Parasol" { at = on_ground(31, 30), scale = 1.1 },
    nature.bell_mushroom "Bell" { at = on_ground(7, 24), scale = 0.8 },
    nature.daisy "Daisy" { at = on_ground(14, 3), scale = 0.75, rotation = 200 },
    nature.tulip "Tulip" { at = on_ground(-17, 10), scale = 0.8 },
    nature.bluebell "Bluebell" { at = on_ground(-15, 1), scale = 0.7, rotation = 100 },
    nature.palm "Palm" { at = on_ground(-30, 30), scale = 0.8 },
    nature.small_mushrooms "Little Mushrooms" { at = on_ground(1, 2) },
    nature.cliff "Sea Stack" { at = { -70, -1, 150 }, height = 24 },
    nature.cliff "Low Stack" { at = { -48, -1, 160 }, height = 12, seed = 2 },
    nature.rock "Boulder" { at = { -8, 0, 62 }, scale = 1.4 },
    scatter "Greenery" { nature.tuft, nature.clover, nature.bush, on = land, around = { 22, 20 }, radius = 16, count = 12, spacing = 6, scale = { 0.6, 0.9 } },
    scatter "Blossoms" { nature.blossoms, { nature.blossoms, color = palette.pink }, nature.sprigs, nature.sprigs, on = land, radius = 36, count = 130, spacing = 2.5 },
    nature.motes "Pollen" { at = { 0, 9, 4 }, size = { 40, 12, 30 }, rate = 6 },
  },
  host,
}
