local palette, dice, once = import "models/palette", import "lib/dice", import "lib/once"

local ruins = {}

local shades = { palette.sandstone, "#e4c9a0", "#ead3b4" }

--- One worn stone, centred.
local function stone(size, seed, changes)
  local shortest = math.min(size[1], size[2], size[3])
  return BoxMesh(merge({
    size = size, round = math.min(shortest * 0.14, 0.55), seed = seed, bumpSize = 4, mottle = 0.04,
    color = palette.sandstone_dark, top = shades[seed % #shades + 1],
  }, changes))
end

local function box(size, at)
  return BoxMesh { size = size, at = at, round = 0.3 }
end

--- Stands on the origin.
ruins.block = once(function(x, y, z, seed)
  local at = { 0, y / 2, 0 }
  return { mesh = stone({ x, y, z }, seed, { at = at }), solid = box({ x, y, z }, at) }
end)

--- Courses of stones along x, 3.5 thick.
ruins.wall = once(function(length, height, seed)
  local rows, across = math.max(math.floor(height / 4 + 0.5), 1), math.max(math.floor(length / 7 + 0.5), 1)
  local tall, wide, roll, parts = height / rows, length / across, dice(seed), {}
  for row = 1, rows do
    local shift = row % 2 == 0 and 0.5 or 0
    for i = 1, across + shift * 2 do
      local left, right = math.max((i - 1 - shift) * wide, 0), math.min((i - shift) * wide, length)
      local size = { right - left, tall, 3.5 + roll(-0.2, 0.2) }
      parts[#parts + 1] = stone(size, seed + #parts * 7 // 3, {
        at = { (left + right - length) / 2, (row - 0.5) * tall, 0 },
      })
    end
  end
  return { mesh = MergedMesh(parts), solid = box({ length, height, 3.5 }, { 0, height / 2, 0 }) }
end)

--- Steps 1.5 high and 3 deep that climb along z from the origin.
ruins.stairs = once(function(width, steps)
  return { mesh = MergedMesh(each(steps, function(i)
    local depth = (steps - i + 1) * 3
    return stone({ width - i * 0.05, 1.9, depth }, i, { at = { 0, i * 1.5 - 0.95, steps * 3 - depth / 2 - i * 0.02 } })
  end)) }
end)

--- Fluted, 4.4 thick. A whole one carries a slab 6 wide at `height`; a broken one ends in moss.
ruins.column = once(function(height, broken)
  local top = broken and height or height - 2.2
  local base = stone({ 6, 2, 6 }, 1, { at = { 0, 0.5, 0 } })
  local shaft = LatheMesh {
    { 2.35, 2, palette.sandstone_dark }, { 2.25, top * 0.4, palette.sandstone }, { 2.05, top }, ribs = 9, ribDepth = 0.13,
  }
  local ring = LatheMesh { { 2.3, -0.5 }, { 2.8, -0.2 }, { 2.8, 0.2 }, { 2, 0.6 }, color = palette.sandstone }
  local crown = broken and RockMesh {
    size = { 4.4, 2.2, 4.4 }, at = { 0, top, 0 }, rotation = { 12, 0, 0 }, detail = 3, color = palette.sandstone,
  } or MergedMesh {
    MergedMesh { ring, at = { 0, top + 0.2, 0 } },
    stone({ 6, 1.6, 6 }, 2, { at = { 0, height - 0.8, 0 } }),
  }
  local foot = MergedMesh { base, MergedMesh { ring, at = { 0, 1.9, 0 } } }
  return {
    mesh = MergedMesh { foot, shaft, crown },
    solid = MergedMesh { foot, crown, CylinderMesh { radius = 2.25, topRadius = 2, height = top, at = { 0, top / 2, 0 } } },
  }
end)

--- A gate across x, whose opening is `span` wide and whose piers are `height` high.
ruins.arch = once(function(span, height)
  local middle, courses, parts = span / 2 + 2, math.max(math.floor(height / 4), 1), {}
  for i = 1, courses do
    local width = i == courses and 4.9 or 4.2 - i % 2 * 0.25
    parts[i] = stone({ width, height / courses, width + 0.4 }, i, { at = { middle, (i - 0.5) * height / courses, 0 }, mirror = true })
  end
  for i = 1, 9 do
    local turn, key = (i - 5) * 20, i == 5 and 1 or 0
    parts[#parts + 1] = stone({ (middle + 1.5) * 0.35, 4 + key * 1.3, 4.3 + key * 0.7 + i % 2 * 0.25 }, i, {
      at = { math.sin(math.rad(turn)) * middle, height + math.cos(math.rad(turn)) * middle, 0 },
      rotation = { 0, 0, -turn },
    })
  end
  return { mesh = MergedMesh(parts) }
end)

--- Flagstones that fill a square of this size, barely above the ground.
ruins.paving = once(function(size, seed)
  local count, roll, parts = math.max(math.floor(size / 5), 1), dice(seed), {}
  local step = size / count
  for i = 0, count * count - 1 do
    parts[i + 1] = stone({ step - roll(0.3, 0.8), 1, step - roll(0.3, 0.8) }, seed + i * i, {
      at = { (i % count + 0.5) * step - size / 2, roll(-0.36, -0.28), (i // count + 0.5) * step - size / 2 },
      rotation = roll(-4, 4), round = 0.3,
    })
  end
  return { mesh = MergedMesh(parts) }
end)

--- A stone lantern 9 high, whose flame is at height 5.6.
ruins.lantern = once(function()
  local grey = { color = palette.stone_dark, top = palette.stone, sides = 12 }
  return { mesh = MergedMesh {
    LatheMesh(merge({ { 2, -0.5 }, { 1.9, 0.6 }, { 0.9, 1.1 }, { 0.75, 3.4 }, { 1.9, 4.1 }, { 1.9, 4.6 }, { 0, 4.6 } }, grey)),
    CylinderMesh { radius = 1.15, height = 2.2, sides = 8, at = { 0, 5.6, 0 }, color = palette.orange, top = palette.flame, glow = 1 },
    BoxMesh { size = { 0.4, 2.2, 0.4 }, round = 0, at = { 0, 5.6, 1.25 }, color = palette.stone_dark, around = 4 },
    LatheMesh(merge({ { 0, 6.6 }, { 2.7, 6.5 }, { 2.8, 6.9 }, { 1.3, 7.6 }, { 0.4, 8.4 }, { 0.55, 8.9 }, { 0, 9.4 } }, grey)),
  } }
end)

return ruins
