-- What is worth gathering. Each is centred on its origin.
local palette, once = import "models/palette", import "lib/once"

local treasures = {}

local GOLD, DARK_GOLD, PALE_GOLD = "#ffc52e", "#f29a1f", "#fff0a0"

local function star(radius, changes)
  return ExtrudedMesh(merge(each(10, function(i)
    local reach, angle = i % 2 == 0 and radius or radius * 0.5, -i * math.pi / 5
    return { math.sin(angle) * reach, math.cos(angle) * reach }
  end), changes))
end

treasures.coin = MergedMesh {
  glow = 0.45,
  LatheMesh {
    { 0, -0.1, DARK_GOLD }, { 0.64, -0.1, DARK_GOLD }, { 0.7, -0.18, GOLD }, { 0.88, -0.14 }, { 0.88, 0.14 }, { 0.7, 0.18, GOLD },
    { 0.64, 0.1, DARK_GOLD }, { 0, 0.1 }, sides = 14, rotation = { 90, 0, 0 },
  },
  star(0.54, { depth = 0.36, bevel = 0, color = PALE_GOLD }),
}

treasures.gem = once(function(color)
  return LatheMesh {
    { 0, -1.3, color }, { 1.2, 0.25, color }, { 1.2, 0.25, "#ffffff" }, { 1.18, 0.36, "#ffffff" }, { 1.18, 0.36, color }, { 0.7, 1, color },
    { 0.7, 1, "#ffffff" }, { 0, 1.02, color }, sides = 6, glow = 0.35,
  }
end)

treasures.star = once(function(color) return star(1.5, { depth = 0.7, bevel = 0.25, smooth = 1, color = color, glow = 0.4 }) end)

treasures.dewdrop = once(function(color)
  return LatheMesh { { 0, -1.1, color }, { 0.75, -0.85 }, { 1, -0.2 }, { 0.55, 0.7, color }, { 0, 1.6, "#ffffff" }, smooth = 3, glow = 0.35 }
end)

treasures.button = once(function(color)
  return MergedMesh {
    rotation = { 90, 0, 0 }, glow = 0.25,
    LatheMesh { { 0, -0.15 }, { 0.95, -0.15 }, { 1.1, -0.28 }, { 1.35, -0.15 }, { 1.35, 0.15 }, { 1.1, 0.28 }, { 0.95, 0.15 }, { 0, 0.15 }, color = color },
    CylinderMesh { radius = 0.17, height = 0.34, sides = 8, at = { 0.3, 0, 0.3 }, around = 4, color = "#4a3b5c" },
  }
end)

--- A wreath in the x-y plane whose opening has this radius.
treasures.wreath = once(function(radius, color)
  local function round(part, count)
    return MergedMesh { MergedMesh { part, at = { 0, 0, radius + 0.4 }, around = count }, rotation = { 90, 0, 0 } }
  end
  local blossom = MergedMesh {
    SphereMesh { radius = 0.5, detail = 1, scale = { 0.85, 1.1, 1.15 }, at = { 0, 0, 0.62 }, around = 5, color = palette.white },
    SphereMesh { radius = 0.42, detail = 1, scale = { 1, 1.9, 1 }, color = palette.yellow },
  }
  local leaf = SphereMesh { radius = 1, detail = 1, scale = { 0.42, 0.16, 0.95 }, rotation = 35, at = { 0.3, 0, 0.8 }, color = palette.leaf_light }
  return MergedMesh {
    glow = 0.5,
    TorusMesh { radius = radius + 0.4, thickness = 0.42, sides = 6, steps = 28, rotation = { 90, 0, 0 }, color = color },
    round(blossom, 6), MergedMesh { round(leaf, 6), rotation = { 0, 0, 30 } },
  }
end)

-- A checkpoint's flower: the bud hides the open bloom, which sits 4.6 above the foot of the stem.
treasures.stem = MergedMesh {
  TubeMesh { { 0, -0.5, 0 }, { 0.3, 1.8, 0 }, { 0, 4, 0 }, radius = { 0.3, 0.2 }, color = palette.stem },
  TubeMesh {
    { 0, 0, 0 }, { 0, 1.1, 1.2 }, { 0, 0.9, 2.8 }, radius = { 0.1, 0.65, 0.5, 0.02 }, flat = 0.14, fold = 0.3, around = 3,
    color = palette.leaf, top = palette.leaf_light,
  },
  RockMesh { size = { 1.2, 0.7, 0.9 }, detail = 1, at = { 0, 0.05, 3.4 }, around = 9, color = palette.stone },
  SphereMesh { radius = 0.62, detail = 2, at = { 0, 4.9, 0 }, color = palette.flame, glow = 1 },
  TubeMesh {
    { 0, 3.9, 0.05 }, { 0, 4.2, 0.7 }, { 0, 4.95, 1.05 }, radius = { 0.1, 0.42, 0.05 }, flat = 0.25, around = 6,
    color = palette.orange, top = palette.yellow, glow = 0.8,
  },
}
treasures.bud = LatheMesh {
  { 0, 3.6, palette.leaf }, { 1, 4.05, palette.leaf_light }, { 1.4, 4.9, palette.cream }, { 0.9, 6, palette.pink }, { 0, 6.9, palette.pink },
  smooth = 3, ribs = 5, ribDepth = 0.14, sides = 20,
}

return treasures
