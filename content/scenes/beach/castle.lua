-- The sandcastle: a wall to climb, a porch whose ceiling can be walked, and towers to hop along.
local nature, pickups, effects = import "prefabs/nature", import "prefabs/pickups", import "prefabs/effects"
local layout, things, palette = import "scenes/beach/layout", import "scenes/beach/things", import "models/palette"
local sandcastle, treasures = import "models/sandcastle", import "models/treasures"
local slab, battlements, window = sandcastle.slab, sandcastle.battlements, sandcastle.window

local TOP = layout.TERRACE
local CEILING, WAY = TOP + 12, -4 -- The way up runs along x = WAY.

local function pillar(x) return CylinderMesh { radius = 1.5, topRadius = 1.2, height = 13, at = { x, TOP + 6, -3 }, color = "#f3cf8e" } end

local walls = MergedMesh {
  slab({ -20, -7, -20 }, { 18, TOP, 18 }),
  battlements({ -14.5, TOP, -18.9 }, { -10.5, TOP, -18.9 }, 2), battlements({ 2.5, TOP, -18.9 }, { 11, TOP, -18.9 }, 3),
  battlements({ -18.9, TOP, -12 }, { -18.9, TOP, 10 }, 6), battlements({ 16.9, TOP, -12 }, { 16.9, TOP, 4 }, 4),
  -- The keep, and the roof of its porch.
  slab({ -15, TOP - 2, 9 }, { 6, CEILING + 2, 17 }),
  slab({ -15.5, CEILING, -5 }, { 6.5, CEILING + 3.4, 17.5 }),
  battlements({ -13.6, CEILING + 3.4, -3.9 }, { 4.6, CEILING + 3.4, -3.9 }, 5),
  pillar(-13.6), pillar(4.6),
}

local paint = MergedMesh {
  window(2.4, 4, { -12, 7, -20 }), window(2.4, 4, { 4, 7, -20 }), window(2.4, 4, { 10, 7, -20 }),
  window(2.4, 4, { -11, TOP + 4, 9 }), window(2.4, 4, { 2.5, TOP + 4, 9 }),
}

local function shell(x, y, z, color)
  return nature.scallop "Wall Shell" { at = { x, y, z }, rotation = { -90, 0, 0 }, scale = 0.6, color = color, solid = false }
end

local castle = object "Castle" (merge(layout.castle.placement, {
  things.sand "Walls" { mesh = MergedMesh { walls, paint }, collider = walls },
  things.turret "Left Turret" { at = { -20, 0, -19 }, radius = 4.5, height = 21 },
  things.turret "Right Turret" { at = { 18, 0, -19 }, radius = 4.5, height = 21 },
  things.turret "Back Turret" { at = { -20, 0, 17 }, radius = 4.5, height = 21 },
  things.turret "High Turret" { at = { -4, CEILING + 11, 10 }, radius = 4.5, height = 6 },
  things.flag "Left Flag" { at = { -20, 21, -19 }, color = palette.teal },
  things.flag "Right Flag" { at = { 18, 21, -19 }, color = palette.pink },
  things.flag "High Flag" { at = { -4, CEILING + 17, 10 }, color = palette.red },
  pickups.coin "Turret Coin" { at = { -4, CEILING + 18.6, 8.4 }, amount = 5 },
  shell(-12, 4.2, -20, palette.pink), shell(4, 4.2, -20, palette.teal), shell(10, 4.2, -20, palette.pink),
  shell(-9, CEILING + 1.7, -5, palette.teal), shell(0, CEILING + 1.7, -5, palette.teal), shell(-4.5, CEILING + 1.7, -5, palette.pink),

  pickups.coins "Approach Coins" { from = { -7, layout.SAND + 1.6, -36 }, to = { WAY, layout.SAND + 1.6, -25 }, count = 3 },
  pickups.coins "Wall Coins" { from = { WAY, 6, -21.4 }, to = { WAY, TOP - 0.5, -21.4 }, count = 3 },
  things.spot "Terrace Spot" { at = { WAY + 2, TOP, -9 } },

  pickups.coins "Porch Coins" { from = { WAY, TOP + 1.6, 2 }, to = { WAY, TOP + 1.6, 6 }, count = 2 },
  pickups.coins "Keep Coins" { from = { WAY, TOP + 5, 7.6 }, to = { WAY, TOP + 8.5, 7.6 }, count = 2 },
  pickups.coin "Ceiling Coin" { at = { WAY, CEILING - 1.4, 4.5 } },
  object "Ceiling Star" {
    at = { WAY, CEILING - 1.8, -0.5 },
    object "Star" {
      MeshRenderer { mesh = treasures.star(palette.pink), material = things.plastic }, effects.twinkle(palette.pink, 2),
      ConstantRotation { axis = "Y", speed = 80, updateMode = "Frame" },
    },
    things.zone "Star Reach" { active = false, size = { 7, 3.4, 4 }, on_enter = things.tell "star" },
    things.confetti "Star Burst",
  },
}))

local function hop(from, to)
  return pickups.coins "Hop Coins" { from = { 0, TOP + 3.4, from }, to = { 0, TOP + 3.4, to }, arch = 1.3, count = 3 }
end

local hops = object "Hops" (merge(layout.hops.placement, {
  things.tower "Corner Tower" { at = { 0, 0.05, 0 }, radius = 7.5, height = TOP },
  things.spot "Corner Spot" { at = { 1, TOP, -2 } },
  things.tower "First Tower" { at = { 0, 0, 16 }, radius = 5.2, height = TOP - 0.5 },
  things.tower "Second Tower" { at = { 0, 0, 29.6 }, radius = 5.2, height = TOP },
  hop(6.5, 11.5), hop(20.3, 25.3), hop(34, 39),
}))

return { castle, hops }
