-- What characters wear to be told apart, in the space of the head that they all share.
local palette = import "models/palette"
local INK, GOLD = "#2b1d33", "#e8b23c"

local function bow(color)
  return MergedMesh {
    SphereMesh { radius = 0.075, detail = 2 },
    LatheMesh { { 0.03, 0 }, { 0.15, 0.2 }, { 0.12, 0.27 }, { 0, 0.29 }, smooth = 2, sides = 10, scale = { 1, 1, 0.55 }, rotation = { 0, 0, 90 }, mirror = true },
    color = color,
  }
end

return {
  glasses = MergedMesh {
    TorusMesh { radius = 0.26, thickness = 0.026, rotation = { 80, 12, 0 }, at = { 0.275, 0.25, 0.5 }, mirror = true },
    TubeMesh { { 0.52, 0.27, 0.44 }, { 0.53, 0.2, 0.15 }, { 0.52, 0.12, -0.05 }, radius = 0.022, sides = 5, mirror = true },
    color = GOLD,
  },
  moustache = TubeMesh {
    { 0.02, -0.05, 0.52 }, { 0.16, -0.1, 0.52 }, { 0.32, -0.1, 0.46 }, { 0.43, 0.01, 0.42 },
    radius = { 0.05, 0.085, 0.055, 0.012 }, sides = 8, color = palette.white, mirror = true,
  },
  bow = MergedMesh { bow(palette.pink), scale = 1.25, rotation = { -15, 0, -22 }, at = { 0.24, 0.54, 0 } },
  bow_tie = MergedMesh { bow(palette.red), at = { 0, -0.46, 0.3 } },
  scarf = MergedMesh {
    TorusMesh { radius = 0.33, thickness = 0.1, rotation = { 14, 0, 0 }, at = { 0, -0.42, -0.04 } },
    TubeMesh { { 0.18, -0.48, 0.24 }, { 0.27, -0.62, 0.32 }, { 0.29, -0.8, 0.3 }, radius = { 0.07, 0.1, 0.04 }, sides = 7 },
    color = palette.teal,
  },
  flower = MergedMesh {
    SphereMesh { radius = 0.1, detail = 2, scale = { 0.75, 0.3, 1.3 }, at = { 0, 0, 0.17 }, around = 7, color = palette.white },
    SphereMesh { radius = 0.09, detail = 2, scale = { 1, 0.7, 1 }, color = palette.orange },
    rotation = { 35, 0, 50 }, at = { -0.46, 0.38, 0.08 },
  },
  acorn_cap = MergedMesh {
    LatheMesh { { 0, 0.02 }, { 0.42, 0 }, { 0.45, 0.09 }, { 0.33, 0.25 }, { 0, 0.33 }, smooth = 2, ribs = 12, sides = 24, color = palette.bark_dark, top = palette.bark },
    TubeMesh { { 0, 0.3, 0 }, { 0.01, 0.42, 0 }, { 0.08, 0.5, 0 }, radius = 0.04, sides = 6, color = palette.bark_dark },
    rotation = { -20, 0, 6 }, at = { 0, 0.36, -0.16 },
  },
  hard_hat = MergedMesh {
    LatheMesh { { 0, 0 }, { 0.5, 0 }, { 0.5, 0.04 }, { 0.38, 0.06 }, { 0.34, 0.22 }, { 0.2, 0.35 }, { 0, 0.39 }, sides = 20, color = palette.yellow },
    SphereMesh { radius = 0.09, detail = 2, at = { 0, 0.24, 0.3 }, color = palette.white, glow = 0.8 },
    rotation = { -20, 0, 0 }, at = { 0, 0.4, -0.16 },
  },
  crown = MergedMesh {
    CylinderMesh { radius = 0.22, topRadius = 0.26, height = 0.16 },
    MergedMesh {
      LatheMesh { { 0.085, 0.05 }, { 0.01, 0.26 }, sides = 6 }, SphereMesh { radius = 0.045, detail = 2, at = { 0, 0.27, 0 } },
      at = { 0, 0, 0.19 }, around = 6,
    },
    color = GOLD, rotation = { -12, 0, 0 }, at = { 0, 0.52, -0.08 },
  },
  dummy = MergedMesh {
    SphereMesh { radius = 0.17, detail = 3, scale = { 1.15, 0.8, 0.3 }, color = "#8fd8ff" },
    SphereMesh { radius = 0.06, detail = 2, at = { 0, 0, 0.06 }, color = palette.white },
    TorusMesh { radius = 0.08, thickness = 0.022, rotation = { 70, 0, 0 }, at = { 0, -0.07, 0.11 }, color = palette.yellow },
    rotation = { 16, 0, 0 }, at = { 0, -0.17, 0.48 },
  },
  curl = TubeMesh {
    { 0, 0.42, 0 }, { -0.03, 0.62, 0.02 }, { 0.07, 0.76, 0.03 }, { 0.18, 0.69, 0.03 }, { 0.11, 0.62, 0.03 },
    radius = { 0.04, 0.018 }, sides = 6, color = INK,
  },
}
