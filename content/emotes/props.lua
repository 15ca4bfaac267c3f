-- What emotes pull out of thin air, by name.
local palette = import "models/palette"

local heart = each(28, function(i)
  local angle = 2 * math.pi * i / 28
  local y = 13 * math.cos(angle) - 5 * math.cos(2 * angle) - 2 * math.cos(3 * angle) - math.cos(4 * angle)
  return { -16 * math.sin(angle) ^ 3 / 28, y / 28 }
end)

local star = each(10, function(i)
  local angle, radius = math.pi * i / 5, i % 2 == 0 and 0.6 or 0.29
  return { -radius * math.sin(angle), radius * math.cos(angle) }
end)

local chips = each({ { 0, 0.02 }, { 0.24, 0.1 }, { -0.2, 0.17 }, { 0.04, 0.28 }, { -0.22, -0.14 }, { 0.14, -0.22 } }, function(at)
  return SphereMesh { radius = 0.055, detail = 1, scale = { 1, 1, 1.7 }, at = { at[1], at[2], 0 }, color = "#5a3426" }
end)

return {
  Heart = ExtrudedMesh(merge(heart, { depth = 0.26, bevel = 0.07, color = "#ff4f7b", glow = 0.3 })),
  Star = ExtrudedMesh(merge(star, { depth = 0.2, bevel = 0.06, color = palette.yellow, glow = 0.5 })),
  Cookie = MergedMesh { SphereMesh { radius = 0.42, detail = 3, scale = { 1, 1, 0.2 }, color = "#e8b56a" }, MergedMesh(chips) },
  Hoop = MergedMesh {
    TorusMesh { radius = 1.3, thickness = 0.055, color = palette.pink },
    SphereMesh { radius = 0.09, detail = 2, at = { 0, 0, 1.3 }, around = 8, color = palette.white },
  },
  Bulb = MergedMesh {
    SphereMesh { radius = 0.3, detail = 3, at = { 0, 0.32, 0 }, color = "#ffe95c", glow = 0.9 },
    CylinderMesh { radius = 0.12, topRadius = 0.15, height = 0.22, color = palette.stone },
    MergedMesh(each({ -80, -40, 0, 40, 80 }, function(angle)
      local ray = CapsuleMesh { radius = 0.03, height = 0.2, at = { 0, 0.52, 0 }, color = "#ffe95c", glow = 1 }
      return MergedMesh { ray, rotation = { 0, 0, angle }, at = { 0, 0.32, 0 } }
    end)),
  },
  Popper = MergedMesh {
    LatheMesh {
      { 0, -0.35, palette.violet }, { 0.12, -0.1, palette.violet }, { 0.12, -0.1, palette.yellow }, { 0.23, 0.14, palette.yellow },
      { 0.23, 0.14, palette.violet }, { 0.34, 0.38, palette.violet }, { 0, 0.4, palette.white }, sides = 14,
    },
    MergedMesh(each({ palette.red, palette.teal, palette.yellow, palette.pink, palette.blue }, function(color, i)
      return SphereMesh { radius = 0.1, detail = 2, at = { 0.19 * math.sin(i * 1.26), 0.43, 0.19 * math.cos(i * 1.26) }, color = color }
    end)),
  },
  Cup = MergedMesh {
    LatheMesh {
      { 0, -0.2 }, { 0.18, -0.2 }, { 0.25, -0.08 }, { 0.27, 0.22 }, { 0.23, 0.22 }, { 0.225, 0.15 }, { 0.225, 0.15, "#5a3426" }, { 0, 0.15, "#5a3426" },
      sides = 16,
    },
    TorusMesh { radius = 0.262, thickness = 0.022, at = { 0, 0.05, 0 }, color = palette.teal },
    TorusMesh { radius = 0.11, thickness = 0.035, rotation = { 90, 0, 0 }, at = { 0.32, 0.02, 0 } },
  },
}
