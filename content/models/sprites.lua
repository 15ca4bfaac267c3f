-- White pictures for particles, which tint them.
return {
  soft = Picture { size = 64, { circle = { 0, 0 }, radius = 0.98, soft = 1 } },
  ring = Picture { { circle = { 0, 0 }, radius = 0.88, width = 0.1 } },
  sparkle = Picture { size = 64, { star = { 0, 0 }, radius = 0.95, tips = 4, inner = 0.26, round = 0.03 } },
  star = Picture { size = 64, { star = { 0, 0 }, radius = 0.95, round = 0.12 } },
  heart = Picture { size = 64, { heart = { 0, 0 }, radius = 0.92 } },
  petal = Picture { size = 32, { circle = { 0, 0 }, radius = { 0.5, 0.9 } } },
  flame = Picture { -- In its own colours.
    size = 64,
    { circle = { 0, -0.4 }, radius = 0.56, color = "#ff8a2a" }, { polygon = { { -0.5, -0.15 }, { 0.5, -0.15 }, { 0.08, 0.95 } }, color = "#ff8a2a" },
    { circle = { 0, -0.48 }, radius = 0.33, color = "#ffe36a" }, { polygon = { { -0.29, -0.33 }, { 0.29, -0.33 }, { -0.03, 0.35 } }, color = "#ffe36a" },
  },
  puff = Picture {
    size = 64,
    { circle = { 0, 0.25 }, radius = 0.6 }, { circle = { 0.42, -0.2 }, radius = 0.5, mirror = true }, { circle = { 0, -0.4 }, radius = 0.48 },
  },
}
