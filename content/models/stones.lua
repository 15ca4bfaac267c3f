local palette, dice, once = import "models/palette", import "lib/dice", import "lib/once"

local stones = {}

local function tones(sandy)
  return {
    color = sandy and palette.sandstone_dark or palette.stone_dark, top = sandy and palette.sandstone or palette.stone,
    mottle = 0.04,
  }
end

--- About 10 wide and 6 high.
stones.rock = once(function(seed, sandy)
  return { mesh = RockMesh(merge(tones(sandy), {
    size = { 10, 8, 8.5 }, at = { 0, 2, 0 }, seed = seed, bumpSize = 3, detail = 5, sharpness = 18,
  })) }
end)

stones.pebbles = once(function(seed, sandy)
  local roll = dice(seed)
  return { mesh = MergedMesh(each(3, function(i)
    local size = 2.1 - i * 0.45
    return RockMesh(merge(tones(sandy), {
      size = { size, size * 0.6, size * 0.8 }, detail = 2, sharpness = 6, seed = seed + i, rotation = roll(0, 360),
      at = { (i - 1) * math.sin(i * 2.4), size * 0.12, (i - 1) * math.cos(i * 2.4) },
    }))
  end)) }
end)

--- An uneven slab with cut corners, whose top is at `top`.
local function slab(roll, radius, top, thickness, fields)
  local corners, outline = each(7, function(i)
    local turn, reach = (i + roll(-0.22, 0.22)) * 2 * math.pi / 7, radius * roll(0.94, 1.1)
    return vec(math.sin(turn) * reach, math.cos(turn) * reach, 0)
  end), {}
  for i, corner in ipairs(corners) do
    local side = corners[i % 7 + 1] - corner
    for _, share in ipairs { 0.05, 0.16, 0.84, 0.95 } do
      local point = (corner + side * share) * ((share < 0.1 or share > 0.9) and 0.99 or 1)
      outline[#outline + 1] = { point.x, point.y }
    end
  end
  return ExtrudedMesh(merge(outline, fields, {
    depth = thickness, bevel = 0.8, rotation = { 90, 0, 0 }, at = { 0, top - thickness / 2, 0 },
  })), corners
end

--- A tower of layered rock, about 24 wide, with a flat lawn on top at `height`.
stones.cliff = once(function(height, seed, sandy)
  local roll, tone, parts = dice(seed), tones(sandy), {}
  local layers = math.max(math.floor(height / 6.5), 1)
  local thickness = (height - 1) / layers
  for layer = 1, layers do
    local radius = layer == layers and 11.6 or 12.2 + (layers - layer) * 0.45 + roll(-0.7, 0.7)
    local color = (layers - layer) % 2 == 0 and tone.top or sandy and "#e2c49c" or "#b8b0bb"
    local rock = slab(layer == layers and dice(seed + 9) or roll, radius, layer * thickness, thickness + (layer == 1 and 7 or 0.9), { color = color })
    parts[layer] = MergedMesh { rock, rotation = layer < layers and roll(0, 50) or 0 }
  end
  local lawn, corners = slab(dice(seed + 9), 12.3, height, 1.9, { color = "#84c54e" })
  local fringe = each(14, function(i)
    local corner = corners[(i - 1) % 7 + 1]
    local side, size = corners[i % 7 + 1] - corner, roll(1.2, 2.1)
    local point = (corner + side * (i > 7 and roll(0.55, 0.75) or roll(0.2, 0.4))) * 0.965
    return SphereMesh {
      radius = size, detail = 2, scale = { 1, 0.9, 0.3 }, at = { point.x, height - 0.3 - size, point.y },
      rotation = math.deg(math.atan(-side.y, side.x)), color = palette.leaf, top = "#84c54e",
    }
  end)
  local solid = MergedMesh(merge(parts, { lawn }))
  return { mesh = MergedMesh(merge({ solid }, fringe)), solid = solid }
end)

--- A scallop 5 wide, lying on its rim.
stones.scallop = once(function(color)
  local ribs = each(7, function(i)
    local length = 4.2 - 0.09 * (i - 4) ^ 2
    return TubeMesh {
      { 0, 0.1, 0 }, { 0, 0.75, length * 0.5 }, { 0, 0.2, length }, radius = { 0.15, 0.45, 0.62 }, flat = 0.6, sides = 6, steps = 3,
      rotation = (i - 4) * 15, at = { 0, 0, -2 }, colors = { palette.cream, i % 2 == 0 and palette.cream or color, color },
    }
  end)
  return { mesh = MergedMesh(merge(ribs, { BoxMesh { size = { 1.9, 0.4, 0.8 }, round = 0.2, at = { 0, 0.15, -1.8 }, color = color } })) }
end)

--- A spiral shell 7 long, lying on its side.
stones.conch = once(function(color)
  local shell = { steps = 42, sides = 10, radius = { 0.1, 0.55, 1.05, 1.75 }, colors = {} }
  for i = 0, 24 do
    local share, turn = i / 24, i * math.pi / 4
    shell[i + 1] = { math.cos(turn) * 1.15 * share, 5 - 5 * share ^ 1.5, math.sin(turn) * 1.15 * share }
    shell.colors[i + 1] = i % 4 < 2 and palette.cream or color
  end
  return { mesh = TubeMesh(merge(shell, { rotation = { 100, 0, 0 }, at = { 0, 1.9, -2 } })) }
end)

--- 6 wide.
stones.starfish = once(function(color)
  return { mesh = MergedMesh {
    around = 5,
    TubeMesh { { 0, 0.3, 0 }, { 0.15, 0.2, 1.6 }, { -0.2, 0.15, 3 }, radius = { 1, 0.7, 0.25 }, flat = 0.55, sides = 6, color = color },
    SphereMesh { radius = 0.18, detail = 1, at = { 0.1, 0.66, 1 }, color = palette.cream },
  } }
end)

return stones
