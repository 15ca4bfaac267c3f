-- The photo mode's stickers, by name and as the list `all`.
local theme = import "prefabs/ui/theme"
local ink, white, blush = theme.ink, theme.white, "#ff7d9c99"
local stickers = { all = {} }

local function sticker(name, ...)
  stickers[name] = Picture(merge({ size = 320, border = 0.075 }, ...))
  table.insert(stickers.all, stickers[name])
end

local function polar(radius, degrees)
  return { radius * math.cos(math.rad(degrees)), radius * math.sin(math.rad(degrees)) }
end

--- A smiling face in the middle, at height `y`.
local function face(y, size)
  local function at(x, up) return { x * size, y + up * size } end
  return {
    { circle = at(0.42, 0.12), radius = { 0.11 * size, 0.15 * size }, color = ink, mirror = true },
    { circle = at(0.45, 0.18), radius = 0.045 * size }, { circle = at(-0.39, 0.18), radius = 0.045 * size },
    { circle = at(0.68, -0.14), radius = { 0.16 * size, 0.1 * size }, color = blush, mirror = true },
    { line = { at(-0.19, -0.1), at(0, -0.24), at(0.19, -0.1) }, smooth = 1, width = 0.075 * size, color = ink },
  }
end

sticker("heart", {
  { heart = { 0, 0 }, radius = 0.84, color = "#ec4868", top = "#ff8aa0" },
  { circle = { -0.5, 0.46 }, radius = { 0.17, 0.08 }, rotation = 40, color = "#ffffffa0" },
}, face(0.02, 0.62))

sticker("star", {
  { star = { 0, -0.06 }, radius = 0.92, inner = 0.52, round = 0.12, color = "#ffab2e", top = "#ffe56b" },
}, face(-0.06, 0.5))

sticker("daisy", each(9, function(i)
  return { circle = polar(0.56, i * 40 + 10), radius = { 0.34, 0.2 }, rotation = i * 40 + 10, color = i % 2 == 0 and "#ffb3d1" or "#ff9cc4" }
end), { { circle = { 0, 0 }, radius = 0.4, color = "#ffb52e", top = "#ffe06b" } }, face(0.01, 0.42))

sticker("toadstool", {
  { box = { 0, -0.42 }, radius = { 0.36, 0.42 }, round = 0.26, color = "#fff0cf", top = "#e8cfa0" },
  {
    polygon = { { -0.95, -0.08 }, { -0.82, 0.5 }, { -0.34, 0.88 }, { 0.34, 0.88 }, { 0.82, 0.5 }, { 0.95, -0.08 }, { 0, -0.14 } },
    smooth = 3, color = "#dc3d45", top = "#ff6e5e",
  },
  { circle = { -0.45, 0.28 }, radius = 0.16, color = theme.paper }, { circle = { 0.06, 0.58 }, radius = 0.14, color = theme.paper },
  { circle = { 0.52, 0.24 }, radius = 0.13, color = theme.paper }, { circle = { 0.08, 0.12 }, radius = 0.08, color = theme.paper },
}, face(-0.44, 0.38))

sticker("bee", {
  { circle = { -0.3, 0.46 }, radius = { 0.22, 0.36 }, rotation = 28, color = "#a5dcf7" },
  { circle = { 0.04, 0.5 }, radius = { 0.2, 0.34 }, rotation = -10, color = "#c9edff" },
  { polygon = { { -0.86, -0.2 }, { -0.58, -0.08 }, { -0.58, -0.32 } }, round = 0.02, color = ink },
  { line = { { 0.46, 0.16 }, { 0.52, 0.4 }, { 0.68, 0.5 } }, smooth = 1, width = 0.05, color = ink },
  { circle = { 0.69, 0.5 }, radius = 0.08, color = ink },
  { circle = { 0.06, -0.2 }, radius = { 0.72, 0.52 }, color = "#ffb021", top = "#ffe066" },
  { line = { { -0.32, 0.16 }, { -0.42, -0.2 }, { -0.32, -0.56 } }, smooth = 1, width = 0.17, color = ink },
  { line = { { 0.06, 0.235 }, { -0.05, -0.2 }, { 0.06, -0.635 } }, smooth = 1, width = 0.17, color = ink },
  { circle = { 0.48, -0.08 }, radius = { 0.075, 0.1 }, color = ink }, { circle = { 0.5, -0.04 }, radius = 0.03 },
  { circle = { 0.33, -0.28 }, radius = { 0.1, 0.07 }, color = blush },
  { line = { { 0.48, -0.32 }, { 0.57, -0.37 }, { 0.66, -0.31 } }, smooth = 1, width = 0.045, color = ink },
})

sticker("ladybird", each(3, function(i)
  return { line = { { 0.4, 0.42 - i * 0.28 }, { 0.82 - (i == 2 and 0 or 0.08), 0.72 - i * 0.45 } }, width = 0.09, color = ink, mirror = true }
end), {
  { line = { { 0.12, 0.62 }, { 0.28, 0.82 } }, width = 0.05, color = ink, mirror = true },
  { circle = { 0.29, 0.82 }, radius = 0.07, color = ink, mirror = true },
  { circle = { 0, 0.42 }, radius = { 0.36, 0.3 }, color = ink },
  { circle = { 0, -0.22 }, radius = { 0.64, 0.62 }, color = "#d92f3f", top = "#ff6655" },
  { line = { { 0, 0.4 }, { 0, -0.82 } }, width = 0.045, color = ink },
  { circle = { 0.27, 0.06 }, radius = 0.12, color = ink, mirror = true },
  { circle = { 0.41, -0.28 }, radius = 0.1, color = ink, mirror = true },
  { circle = { 0.2, -0.55 }, radius = 0.1, color = ink, mirror = true },
  { circle = { 0.14, 0.53 }, radius = 0.09, mirror = true }, { circle = { 0.13, 0.54 }, radius = 0.045, color = ink, mirror = true },
})

sticker("crown", {
  {
    polygon = { { -0.58, -0.46 }, { -0.74, 0.3 }, { -0.32, -0.02 }, { 0, 0.5 }, { 0.32, -0.02 }, { 0.74, 0.3 }, { 0.58, -0.46 } },
    round = 0.05, color = "#ffab2e", top = "#ffe56b",
  },
  { circle = { 0.75, 0.36 }, radius = 0.13, color = theme.sky, mirror = true }, { circle = { 0, 0.58 }, radius = 0.15, color = theme.berry },
  { box = { 0, -0.5 }, radius = { 0.7, 0.13 }, round = 0.12, color = "#e58a1f" },
  { heart = { 0, -0.12 }, radius = 0.17, color = theme.berry }, { circle = { 0.42, -0.22 }, radius = 0.07, color = theme.leaf, mirror = true },
})

sticker("sunglasses", {
  { line = { { -0.86, 0.24 }, { 0.86, 0.24 } }, width = 0.11, color = theme.violet },
  { box = { 0.44, 0 }, radius = { 0.39, 0.33 }, round = 0.26, color = theme.violet, mirror = true },
  { box = { 0.44, 0 }, radius = { 0.3, 0.24 }, round = 0.19, color = "#6b4fa8", top = ink, mirror = true },
}, each({ -0.44, 0.44 }, function(x)
  return { line = { { x - 0.16, -0.04 }, { x - 0.02, 0.13 } }, width = 0.07, color = "#ffffffb0" }
end))

sticker("rainbow", each({ theme.berry, theme.orange, theme.sun, theme.leaf, theme.sky }, function(color, i)
  return {
    line = each(9, function(step)
      local point = polar(0.85 - i * 0.1, (step - 1) * 22.5)
      return { point[1], point[2] - 0.25 }
    end),
    smooth = 1, width = 0.11, color = color,
  }
end), each({ { 0.36, -0.36, 0.16 }, { 0.55, -0.28, 0.22 }, { 0.75, -0.36, 0.15 } }, function(puff)
  return { circle = { puff[1], puff[2] }, radius = puff[3], color = "#cfe6f7", top = "#f2f9ff", mirror = true }
end))

sticker("greeting", {
  { polygon = { { -0.62, -0.76 }, { -0.42, -0.2 }, { 0, -0.3 } }, round = 0.04, color = "#4aa8de" },
  { box = { 0, 0.14 }, radius = { 0.86, 0.58 }, round = 0.48, color = "#4aa8de", top = "#86d6fa" },
}, each({
  { { -0.48, 0.42 }, { -0.48, -0.14 } }, { { -0.14, 0.42 }, { -0.14, -0.14 } }, { { -0.48, 0.14 }, { -0.14, 0.14 } },
  { { 0.16, 0.16 }, { 0.16, -0.14 } }, { { 0.47, 0.42 }, { 0.47, 0.1 } },
}, function(stroke) return { line = stroke, width = 0.15, color = white } end), {
  { circle = { 0.16, 0.4 }, radius = 0.09 }, { circle = { 0.47, -0.13 }, radius = 0.09 },
})

return stickers
