-- Like every model file, this returns makers of { mesh =, solid = }: what is seen, and what is walked on.
local palette, dice, once = import "models/palette", import "lib/dice", import "lib/once"

local mushrooms = {}

local spot = LatheMesh { { 1, -0.12 }, { 0.82, 0.07 }, { 0, 0.16 }, sides = 12, color = palette.cream }

local function spots(radius, height, count, seed)
  local roll = dice(seed)
  return each(count, function(i)
    local down = math.acos(1 - 0.8 * (i - 0.6) / count)
    local turn = i * 2.4 + roll(0, 0.4)
    local out = math.sin(down) * radius
    return MergedMesh {
      spot, scale = radius * roll(0.1, 0.18),
      at = { math.sin(turn) * out, math.cos(down) * height, math.cos(turn) * out },
      rotation = { math.deg(math.atan(math.sin(down) / radius, math.cos(down) / height)), math.deg(turn), 0 },
    }
  end)
end

local function cap(radius, height, color)
  local dome = each(7, function(i)
    local up = math.rad((i - 1) * 15)
    return { i < 7 and math.cos(up) * radius or 0, math.sin(up) * height }
  end)
  local lip = radius * 0.11
  return MergedMesh {
    LatheMesh(merge({ { radius * 0.86, -lip }, { radius * 0.96, -lip * 0.75 }, sides = 24, color = color }, dome)),
    LatheMesh {
      { 0, lip * 0.6, palette.wood_ring }, { radius * 0.5, -lip * 0.2, palette.gills }, { radius * 0.95, -lip * 0.8, palette.cream },
      ribs = 16, sides = 32, ribDepth = 0.07,
    },
  }
end

local function stem(height, radius, lean)
  return TubeMesh {
    { 0, -1, 0 }, { lean * 0.1, height * 0.35, 0 }, { lean * 0.5, height * 0.7, 0 }, { lean, height + 0.6, 0 },
    radius = { radius * 1.2, radius * 1.3, radius, radius * 0.8, radius * 0.8 }, sides = 12, steps = 7,
    colors = { palette.gills, palette.cream, palette.cream, palette.gills },
  }
end

local function grown(stalk, top, ornaments, place)
  return {
    mesh = MergedMesh { stalk, MergedMesh(merge({ top }, ornaments, place)) },
    solid = MergedMesh { stalk, MergedMesh(merge({ top }, place)) },
  }
end

--- Spotted, with a collar: 14 high and 14 wide.
mushrooms.toadstool = once(function(color)
  local collar = LatheMesh { { 1, -2.2 }, { 2.1, -2.9 }, { 2.2, -2.5 }, { 1.2, -1.2 }, sides = 12, color = palette.white }
  return grown(stem(9.5, 1.7, 0.9), cap(7, 4.6, color), merge(spots(7, 4.6, 11, 3), { collar }),
    { at = { 0.9, 9.5, 0 }, rotation = { 0, 0, -7 } })
end)

--- A platform on a tall stalk: its top is 20 high and 17 wide.
mushrooms.parasol = once(function(color)
  return grown(stem(17.6, 1.35, -1.6), cap(8.5, 2.4, color), spots(8.5, 2.4, 8, 5), { at = { -1.6, 17.6, 0 } })
end)

--- A slim one with a pointed hood, 11 high. `glow` from 0 to 1 lights it up.
mushrooms.bell = once(function(color, glow)
  local hood = LatheMesh {
    { 0, 0.9, palette.gills }, { 2.6, 0 }, { 2.6, 0, color }, { 2.85, 0.3 }, { 2.3, 1.4 }, { 1.7, 2.9 }, { 0.9, 3.9 }, { 0, 4.2 },
    sides = 16, color = "#e6e6ee", top = "#ffffff", glow = glow,
  }
  return grown(stem(7.6, 0.6, 1.4), hood, {}, { at = { 1.25, 7, 0 }, rotation = { 0, 0, -13 } })
end)

--- Three little ones, about as tall as the spider.
mushrooms.cluster = once(function(color, glow)
  local one = MergedMesh {
    TubeMesh { { 0, -0.4, 0 }, { 0, 1.7, 0 }, radius = { 0.42, 0.28 }, sides = 6, color = palette.cream },
    LatheMesh { { 0, 1.6, palette.gills }, { 1, 1.45 }, { 1, 1.45, color }, { 1.08, 1.75 }, { 0.7, 2.3 }, { 0, 2.52 }, sides = 10, glow = glow },
  }
  return { mesh = MergedMesh {
    one,
    MergedMesh { one, scale = 0.7, at = { 1.1, 0, 0.4 }, rotation = { 6, 0, -22 } },
    MergedMesh { one, scale = 0.5, at = { -0.5, 0, -0.9 }, rotation = { -20, 0, 12 } },
  } }
end)

--- A ledge for a trunk or wall: a flat disc 9 wide, to be half sunk into it.
mushrooms.shelf = once(function(color)
  return { mesh = LatheMesh {
    { 0, -1.9, palette.gills }, { 3.6, -0.8, palette.cream }, { 4.5, -0.45 }, { 4.3, -0.05 }, { 3.8, 0 }, { 3.8, 0, color }, { 0, 0.3 },
    sides = 18, bumps = 0.2, bumpSize = 3,
  } }
end)

return mushrooms
