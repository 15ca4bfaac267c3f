local palette, dice, once = import "models/palette", import "lib/dice", import "lib/once"

local stones = {}

local function tones(sandy, mossy)
  return {
    color = sandy and palette.sandstone_dark or palette.stone_dark, top = sandy and palette.sandstone or palette.stone,
    moss = mossy and palette.moss or nil, mottle = 0.04,
  }
end

--- About 10 wide and 6 high.
stones.rock = once(function(seed, sandy, mossy)
  return { mesh = RockMesh(merge(tones(sandy, mossy), {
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

--- A tower of layered rock, 24 wide, with a flat lawn on top at `height`.
stones.cliff = once(function(height, seed, sandy)
  local roll, tone = dice(seed), tones(sandy)
  local layers = math.max(math.floor(height / 6.5), 1)
  local profile = { { 13.5, -6, tone.color }, sides = 20, bumps = 1.3, bumpSize = 6, seed = seed }
  for layer = 1, layers do
    local radius, low, thick = roll(11.2, 12.8), (layer - 1) * (height - 1) / layers, (height - 1) / layers
    profile[#profile + 1] = { radius - 0.7, low, tone.color }
    profile[#profile + 1] = { radius, low + thick * 0.25, tone.top }
    profile[#profile + 1] = { radius - 0.2, low + thick * 0.82 }
  end
  profile[#profile + 1] = { 9, height - 1.6 }
  local lawn = LatheMesh {
    { 9, -2.6, palette.leaf_dark }, { 12.9, -2.5 }, { 13.4, -1.4, palette.leaf }, { 12.6, -0.3, palette.moss }, { 10.8, 0 }, { 6, 0, "#92cc52" }, { 0, 0 },
    ribs = 9, sides = 27, ribDepth = 0.07, at = { 0, height, 0 }, rotation = seed * 40,
  }
  return { mesh = MergedMesh { LatheMesh(profile), lawn } }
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
  local shell = { steps = 36, radius = { 0.1, 0.55, 1.05, 1.75 }, colors = {} }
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
