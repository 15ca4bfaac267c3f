-- The temple's fabric: five square rooms in a cross, under a stepped pyramid. The origin is the middle of a floor.
local once, dice, palette = import "lib/once", import "lib/dice", import "models/palette"

local temple = {
  PITCH = 48, HEIGHT = 24, SUMMIT = 56, -- From room to room; to the ceilings; to the top of the pyramid.
  DOOR = 14, SHAFT = 7,                 -- A doorway's width and height; half the width of the chimney.
  STONE = "#f4dcb8", OLD_STONE = "#d9b79c", TRIM = "#fff0d6", TILE = "#35b5b0", NIGHT = "#4a4aa8", GOLD = "#ffc83d",
}
local STONE, OLD_STONE, TRIM, TILE, GOLD = temple.STONE, temple.OLD_STONE, temple.TRIM, temple.TILE, temple.GOLD
local HEIGHT, SHAFT = temple.HEIGHT, temple.SHAFT

--- A box between pairs of coordinates.
local function slab(x, y, z, changes)
  return BoxMesh(merge({
    size = { x[2] - x[1], y[2] - y[1], z[2] - z[1] }, at = { (x[1] + x[2]) / 2, (y[1] + y[2]) / 2, (z[1] + z[2]) / 2 },
    round = 0, color = STONE,
  }, changes))
end
local function rounded(color, changes) return merge({ round = 0.4, steps = 1, color = color }, changes) end

--- A square storey with a hole through its middle.
local function storey(half, hole, y, changes) return slab({ -hole, half }, y, { hole, half }, merge({ around = 4 }, changes)) end

local function wall(half, y, z, has_door)
  if not has_door then return slab({ -half, half }, y, z) end
  return MergedMesh { slab({ 10, half }, y, z, { mirror = true }), slab({ -10, 10 }, { 16, y[2] }, z) }
end

local function star(radius, changes)
  return ExtrudedMesh(merge(each(8, function(i)
    local reach = i % 2 == 0 and radius or radius * 0.36
    return { math.sin(-i * math.pi / 4) * reach, math.cos(-i * math.pi / 4) * reach }
  end), { depth = 0.3, bevel = 0, color = GOLD }, changes))
end

local function pointed_arch(width, height, changes)
  local x = width / 2
  return ExtrudedMesh(merge({
    { -x, 0 }, { x, 0 }, { x, height * 0.6 }, { x * 0.7, height * 0.82 }, { 0, height }, { -x * 0.7, height * 0.82 }, { -x, height * 0.6 }, bevel = 0,
  }, changes))
end

--- An orb web of gold in the x-y plane.
temple.web = once(function(radius, wire)
  local function thread(share)
    local reach, half = radius * share, math.pi / 8
    local x, z = math.sin(half) * reach, math.cos(half) * reach
    return TubeMesh { { -x, 0, z }, { 0, 0, z * 0.92 }, { x, 0, z }, radius = wire * 0.8, sides = radius > 12 and 6 or 3, steps = radius > 12 and 5 or 3, rotation = 22.5, around = 8 }
  end
  return MergedMesh {
    rotation = { 90, 0, 0 }, color = GOLD, glow = 0.55,
    TorusMesh { radius = radius, thickness = wire * 2, sides = 6, steps = radius > 12 and 48 or 24 },
    BoxMesh { size = { wire * 1.7, wire * 1.7, radius }, round = 0, at = { 0, 0, radius / 2 }, around = 8 },
    MergedMesh(each({ 0.36, 0.6, 0.84 }, thread)),
  }
end)

local function banner(color)
  return MergedMesh {
    ExtrudedMesh { { -2, 0 }, { -2, -11 }, { 0, -9.4 }, { 2, -11 }, { 2, 0 }, depth = 0.25, bevel = 0, color = color },
    BoxMesh { size = { 5.2, 0.5, 0.6 }, round = 0, color = GOLD },
    star(1.5, { at = { 0, -4.6, 0 }, depth = 0.5, glow = 0.6 }),
  }
end

local function flat(mesh, y) return MergedMesh { mesh, rotation = { 90, 0, 0 }, scale = { 1, 1, 0.12 }, at = { 0, y, 0 } } end

local brazier = LatheMesh {
  { 2.2, 0, OLD_STONE }, { 2, 0.9 }, { 1, 1.4 }, { 0.8, 4, TRIM }, { 1.2, 4.5, GOLD }, { 2.4, 5.6 }, { 2.6, 6.5 }, { 2.1, 6.5, GOLD },
  { 1.9, 6.1, "#ff6a2a" }, { 0, 6.2, palette.flame }, sides = 12,
}
temple.brazier = brazier

local function painted_stars(hole)
  local roll = dice(5)
  return MergedMesh(each(49, function(i)
    local x, z = ((i - 1) % 7 - 3) * 5.6 + roll(-1.6, 1.6), ((i - 1) // 7 - 3) * 5.6 + roll(-1.6, 1.6)
    if math.max(math.abs(x), math.abs(z)) < hole then return nil end
    return star(roll(0.6, 1.4), { rotation = { 90, roll(0, 90), 0 }, at = { x, HEIGHT - 0.1, z }, glow = 1, color = palette.flame })
  end))
end

--- The inside of a room: its `walls` and floor, `ceiling` and `ornaments`, and what is `solid`. `doors` has true
--- for each heading with a doorway.
function temple.room(doors, color, has_shaft)
  local function each_side(make)
    return MergedMesh(each({ 0, 90, 180, 270 }, function(heading) return MergedMesh { make(doors[heading]), rotation = heading } end))
  end
  local walls = MergedMesh {
    slab({ -24, 24 }, { -3, 0 }, { -24, 24 }, { color = "#dcccc8" }),
    each_side(function(door) return wall(24, { 0, HEIGHT }, { 22, 24 }, door) end),
  }
  local sky = { color = temple.NIGHT, glow = 0.35 }
  local ceiling = has_shaft and storey(24, SHAFT, { HEIGHT, 26 }, sky) or slab({ -24, 24 }, { HEIGHT, 26 }, { -24, 24 }, sky)
  local braziers = MergedMesh { brazier, at = { 17, 0, 17 }, around = 4 }
  local ornaments = MergedMesh {
    braziers, painted_stars(has_shaft and SHAFT + 1.5 or 0),
    slab({ -22, 22 }, { 20.6, 22.6 }, { 21.8, 22 }, { color = TILE, around = 4 }),
    slab({ -22, 22 }, { 22.6, HEIGHT }, { 21.5, 22 }, { color = TRIM, around = 4 }),
    slab({ -22, 22 }, { 20.1, 20.6 }, { 21.7, 22 }, { color = GOLD, around = 4 }),
    MergedMesh { MergedMesh(each(11, function(i) return star(0.8, { at = { i * 4 - 24, 21.6, 21.8 }, color = TRIM }) end)), around = 4 },
    MergedMesh { MergedMesh { banner(color), scale = { 1, 1, 0.6 }, at = { 15.5, 19.4, 21.9 }, mirror = true }, around = 4 },
    each_side(function(door)
      local dado = slab({ door and 11 or 0, 22 }, { 0, 2.6 }, { 21.8, 22 }, { color = TILE, mirror = true })
      return door and dado or MergedMesh {
        dado,
        pointed_arch(17, 17, { depth = 0.2, at = { 0, 2.6, 22 }, color = TRIM }),
        pointed_arch(15, 15.6, { depth = 0.3, at = { 0, 2.6, 22 }, color = "#2e2a6c", top = color }),
        MergedMesh { temple.web(5.4, 0.14), scale = { 1, 1, 0.3 }, at = { 0, 9.6, 21.83 } },
      }
    end),
  }
  return { walls = walls, ceiling = ceiling, ornaments = ornaments, solid = MergedMesh { walls, ceiling, braziers } }
end

--- Rings of coloured tiles to lay on a floor.
temple.mosaic = once(function(radius, color)
  return MergedMesh {
    LatheMesh {
      { radius + 0.8, 0, TRIM }, { radius + 0.7, 0.06 }, { radius, 0.06 }, { radius, 0.06, color }, { radius * 0.5, 0.06, color }, { 0, 0.06, TRIM }, sides = 32,
    },
    flat(temple.web(radius, 0.16), 0.08),
  }
end)

local function window(x)
  return MergedMesh {
    at = { x, 8, 0 },
    pointed_arch(6.4, 11.4, { depth = 0.7, at = { 0, -0.7, 0 }, color = TRIM }),
    pointed_arch(4.4, 9.4, { depth = 0.8, color = palette.orange, top = palette.flame, glow = 1 }),
    BoxMesh { size = { 0.35, 9.2, 1 }, round = 0, at = { 0, 4.6, 0 }, color = palette.bark_dark },
    BoxMesh { size = { 4.4, 0.35, 1 }, round = 0, at = { 0, 5, 0 }, color = palette.bark_dark },
  }
end

local function dome(radius, color, at)
  return LatheMesh {
    { 0.95, 0, color }, { 1.05, 0.3 }, { 0.85, 0.72 }, { 0.35, 1.05, color }, { 0.1, 1.25, GOLD }, { 0.13, 1.4 }, { 0, 1.65, GOLD },
    smooth = radius > 5 and 2 or nil, sides = radius > 5 and 20 or 10, scale = radius, at = at,
  }
end

--- The outside of a wing that points along z. `color` is its dome's; the wing with the gate has none.
temple.wing = once(function(color)
  local function band(y, reach, fields)
    return MergedMesh {
      slab({ 24.5, 26 + reach }, y, { -22, 26 + reach }, merge(fields, { mirror = true })),
      slab({ color and 0 or y[1] < 16 and 11 or 0, 26 }, y, { 24.5, 26 + reach }, merge(fields, { mirror = true })),
    }
  end
  local walls = MergedMesh {
    slab({ 24, 26 }, { -4, 26 }, { -24, 24 }, { mirror = true }), wall(26, { -4, 26 }, { 24, 26 }, not color),
    slab({ -26, 26 }, { 26, 28 }, { -24, 26 }), band({ -4, 1 }, 1, rounded(OLD_STONE)),
    slab({ 23, 28 }, { -4, 30 }, { 23, 28 }, rounded(OLD_STONE, { mirror = true, top = STONE })),
  }
  local crown = MergedMesh {
    band({ 25.6, 28.4 }, 1.2, rounded(TRIM)),
    MergedMesh { dome(3.4, TILE, { 25.5, 30, 25.5 }), mirror = true },
    color and MergedMesh { CylinderMesh { radius = 14, height = 4, round = 0.4, sides = 20, at = { 0, 29, 6 }, color = TRIM }, dome(13, color, { 0, 31, 6 }) } or nil,
  }
  local flank = MergedMesh { window(0), window(-13), rotation = 90, at = { 26, 0, 3 } }
  local ornaments = MergedMesh {
    crown, band({ 22, 24.6 }, 0.25, { color = TILE }), MergedMesh { flank, mirror = true },
    color and MergedMesh { window(-13), window(0), window(13), at = { 0, 0, 26 } }
      or MergedMesh {
        MergedMesh { banner(palette.red), at = { 17, 21, 26.3 }, scale = 1.2, mirror = true },
        MergedMesh(each(9, function(i) return star(i == 5 and 3.4 or 1.1, { at = { i * 5 - 25, 23.3, i == 5 and 27.3 or 26.4 }, glow = 0.8 }) end)),
      },
  }
  return { walls = walls, ornaments = ornaments, solid = MergedMesh { walls, crown } }
end)

--- The steps of the pyramid, and the terraces between the wings.
temple.pyramid = (function()
  local walls, crown, bands = {}, {}, {}
  local function edge(half, y)
    table.insert(crown, slab({ -half - 0.9, half + 0.9 }, { y - 1.6, y + 0.25 }, { half - 2, half + 0.9 }, rounded(TRIM, { around = 4 })))
    table.insert(bands, slab({ -half - 0.2, half + 0.2 }, { y - 4.2, y - 2.2 }, { half, half + 0.2 }, { color = TILE, around = 4 }))
    table.insert(bands, MergedMesh {
      MergedMesh(each(7, function(i) return star(1.3, { at = { (i - 4) * half / 4, y - 3.2, half + 0.3 }, glow = 0.8 }) end)), around = 4,
    })
  end
  for _, step in ipairs { { 36, 26, 38 }, { 29, 38, 47 }, { 22, 47, temple.SUMMIT } } do
    local half, y = step[1], step[3]
    table.insert(walls, storey(half, SHAFT, { step[2], y }))
    edge(half, y)
    if y < temple.SUMMIT then table.insert(crown, MergedMesh { dome(2.6, TILE, { half - 2.4, y, half - 2.4 }), around = 4 }) end
  end
  table.insert(walls, slab({ 25, 36 }, { 0, 26 }, { 25, 36 }, { around = 4 }))
  table.insert(walls, slab({ 25, 50 }, { -4, 7 }, { 25, 50 }, rounded(OLD_STONE, { around = 4, top = STONE })))
  return {
    walls = MergedMesh(walls), ornaments = MergedMesh(merge(crown, bands)), solid = MergedMesh(merge(walls, crown)),
  }
end)()

return temple
