-- Pictures that the icon font lacks. White ones take an image's colour; the others want a white image.
local theme = import "prefabs/ui/theme"

local function polar(radius, degrees)
  return { radius * math.cos(math.rad(degrees)), radius * math.sin(math.rad(degrees)) }
end

local function disc(x, y, size, color) return { at = { x, y }, size = size, color = color } end

local function web(spokes, rings, stroke)
  local step = 360 / spokes
  local shapes = each(spokes, function(i) return { points = { { 0, 0 }, polar(0.95, 90 + i * step) }, stroke = stroke } end)
  for _, radius in ipairs(rings) do
    -- Between two spokes a thread sags towards the middle.
    local points = each(spokes * 3 + 1, function(i)
      return polar(radius * (i % 3 == 1 and 1 or 0.86), 90 + (i - 1) * step / 3)
    end)
    shapes[#shapes + 1] = { points = points, stroke = stroke * 0.8 }
  end
  return Drawing(shapes)
end

local function spider(body, legs)
  local shapes = {}
  for _, side in ipairs { -1, 1 } do
    for _, leg in ipairs {
      { 0.15, 0.62, 0.62, 0.9, 0.42 }, { 0.02, 0.72, 0.3, 0.94, -0.02 },
      { -0.1, 0.7, -0.06, 0.84, -0.46 }, { -0.22, 0.54, -0.38, 0.58, -0.76 },
    } do
      local hip, knee, foot = { 0.3 * side, leg[1] }, { leg[2] * side, leg[3] }, { leg[4] * side, leg[5] }
      shapes[#shapes + 1] = { points = { hip, knee, foot }, stroke = 0.12, color = legs }
    end
  end
  return Drawing(merge(shapes, {
    disc(0, 0.36, 0.86, legs), disc(0, -0.04, { 1.08, 0.98 }, body),
    disc(-0.21, 0.04, 0.44), disc(0.21, 0.04, 0.44),
    disc(-0.17, 0, 0.22, theme.ink), disc(0.17, 0, 0.22, theme.ink),
    disc(-0.2, 0.04, 0.07), disc(0.14, 0.04, 0.07),
    { points = { { -0.11, -0.29 }, { -0.05, -0.34 }, { 0.05, -0.34 }, { 0.11, -0.29 } }, stroke = 0.05, color = theme.ink },
  }))
end

return {
  web = web(6, { 0.42, 0.8 }, 0.11),
  fine_web = web(10, { 0.2, 0.38, 0.56, 0.74, 0.9 }, 0.014),
  spider = spider(theme.orange, theme.ink),
  thread = Drawing {
    { points = { { -0.65, -0.55 }, { -0.1, -0.25 }, { 0.3, 0.12 }, { 0.65, 0.6 } }, stroke = 0.16 },
    disc(-0.65, -0.55, 0.56), disc(0.65, 0.6, 0.56),
  },
  coin = Drawing {
    disc(0, -0.06, 1.88, "#d98a1f"), disc(0, 0.06, 1.88, theme.sun),
    { at = { 0, 0.06 }, size = 1.46, stroke = 0.1, color = "#f0ae2e" },
    { icon = "star", at = { 0, 0.08 }, size = 1.15, stroke = 0.04, color = "#f0ae2e" },
  },
}
