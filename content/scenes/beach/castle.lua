-- The sandcastle: a wall to climb, an awning to walk under, upside down, and towers to hop along.
local nature, pickups, effects = import "prefabs/nature", import "prefabs/pickups", import "prefabs/effects"
local layout, things, palette = import "scenes/beach/layout", import "scenes/beach/things", import "models/palette"
local sandcastle, treasures = import "models/sandcastle", import "models/treasures"
local slab, battlements, window = sandcastle.slab, sandcastle.battlements, sandcastle.window

local TOP = layout.TERRACE
local KEEP, WAY = TOP + 19, -4 -- The way up runs along x = WAY.

-- The awning rises toward the camera, which would otherwise lose sight of a spider below it.
local awning = things.awning "Awning" {
  at = { WAY - 0.5, TOP + 9, 9.4 }, rotation = { 13, 0, 0 }, length = 13, color = palette.teal,
  each({ -8.5, 8.5 }, function(x)
    return object "Stay" { LineRenderer { points = { { x, 1, -12 }, { x, 8.5, -1.8 } }, worldSpace = false, width = 0.25, color = palette.cream } }
  end),
  pickups.coin "Ceiling Coin" { at = { 0.5, -1.3, -4.5 } },
  object "Ceiling Star" {
    at = { 0.5, -1.9, -9 },
    object "Star" {
      MeshRenderer { mesh = treasures.star(palette.pink), material = things.plastic }, effects.twinkle(palette.pink, 2), Billboard {},
    },
    things.zone "Star Reach" { active = false, size = { 7, 3.4, 3 }, on_enter = things.tell "star" },
    things.confetti "Star Burst",
  },
}

local walls = MergedMesh {
  slab({ -20, -7, -20 }, { 18, TOP, 18 }),
  battlements({ 7, TOP, -18.9 }, { 11, TOP, -18.9 }, 2), -- None near the way up: a beginner would get caught behind them.
  battlements({ -18.9, TOP, -12 }, { -18.9, TOP, 10 }, 6), battlements({ 16.9, TOP, -12 }, { 16.9, TOP, 4 }, 4),
  slab({ -15, TOP - 2, 9 }, { 6, KEEP, 17.5 }),
  battlements({ -13.3, KEEP, 10.1 }, { 4.3, KEEP, 10.1 }, 5),
}

local paint = MergedMesh(merge({
  window(2.4, 4, { -12, 7, -20 }), window(2.4, 4, { 4, 7, -20 }), window(2.4, 4, { 10, 7, -20 }),
}, each({ -10.5, 1.5 }, function(x)
  return MergedMesh { glow = 0.5, window(3.6, 5.2, { x, TOP + 2.4, 9.05 }, palette.white), window(2.4, 4, { x, TOP + 3, 8.95 }, "#7fd4f5") }
end)))

local function shell(x, y, z, color)
  return things.shell "Wall Shell" { at = { x, y, z }, rotation = { -90, 0, 0 }, scale = 0.6, color = color }
end

local castle = object "Castle" (merge(layout.castle.placement, {
  things.sand "Walls" { mesh = MergedMesh { walls, paint }, collider = walls },
  things.turret "Left Turret" { at = { -20, 0, -19 }, radius = 4.5, height = 21 },
  things.turret "Right Turret" { at = { 18, 0, -19 }, radius = 4.5, height = 21 },
  things.turret "Back Turret" { at = { -20, 0, 17 }, radius = 4.5, height = 21 },
  things.tower "High Turret" { at = { -4.5, KEEP + 8.5, 14 }, radius = 2, height = 4 },
  things.flag "Left Flag" { at = { -20, 21, -19 }, color = palette.teal },
  things.flag "Right Flag" { at = { 18, 21, -19 }, color = palette.pink },
  things.flag "High Flag" { at = { -4.5, KEEP + 12.5, 14 }, color = palette.red },
  pickups.coin "Turret Coin" { at = { -11, KEEP + 1.8, 14 }, amount = 5 },
  shell(-12, 4.2, -20, palette.pink), shell(4, 4.2, -20, palette.teal), shell(10, 4.2, -20, palette.pink),
  shell(-8.5, KEEP - 3.5, 9, palette.pink), shell(-0.5, KEEP - 3.5, 9, palette.pink),

  pickups.coins "Approach Coins" { from = { -7, layout.SAND + 1.6, -36 }, to = { WAY, layout.SAND + 1.6, -25 }, count = 3 },
  pickups.coins "Wall Coins" { from = { WAY, 6, -21.4 }, to = { WAY, TOP - 0.5, -21.4 }, count = 3 },
  things.spot "Terrace Spot" { at = { WAY + 1, TOP, -10 } },

  pickups.coins "Porch Coins" { from = { WAY, TOP + 1.6, 0 }, to = { WAY, TOP + 1.6, 5 }, count = 2 },
  pickups.coins "Keep Coins" { from = { WAY, TOP + 4, 7.6 }, to = { WAY, TOP + 6.8, 7.6 }, count = 2 },
  awning,
  things.bunting "Left Bunting" { at = { -20, 27, -19 }, to = { 6, KEEP - 27, 28 } },
  things.bunting "Right Bunting" { at = { 18, 27, -19 }, to = { -13, KEEP - 27, 28 } },
  nature.starfish "Terrace Starfish" { at = { -11, TOP, -4 }, scale = 0.8, color = palette.violet },
  nature.starfish "Small Starfish" { at = { 11, TOP, -7 }, scale = 0.6 },
  nature.conch "Terrace Conch" { at = { -16, TOP, 3 }, rotation = 20, scale = 0.7 },
  each({ { -8, -12 }, { -9, 3 }, { 3, -3 }, { 8, -13 }, { 13, 1 } }, function(place, i)
    return nature.pebbles "Pebbles" { at = { place[1], TOP, place[2] }, rotation = i * 70, scale = 0.6, tint = i % 2 == 0 and "#ffd9e6" or "#d5f5ef" }
  end),
  each(4, function(i)
    return things.shell "Stepping Shell" { at = { 2.5 + i * 2.4, TOP - 0.1, -2 + i * 2.8 }, rotation = 40, scale = 0.35, color = palette.teal }
  end),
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
