-- A round postcard of each island.
local function box(x, y, width, height, color, radius, angle)
  return { at = { x, y }, size = { width, height }, color = color, radius = radius, angle = angle }
end

local function line(color, stroke, ...) return { points = { ... }, stroke = stroke, color = color } end

local function postcard(sky, sun, sea, turf, landmark)
  return Drawing(merge({
    box(0, 0, 2, 2, sky, 0.22), box(0.56, 0.56, 0.42, 0.42, sun),
    box(-0.52, 0.66, 0.5, 0.16, "#ffffffd0"), box(-0.44, 0.74, 0.24, 0.2, "#ffffff"),
    box(0, -0.66, 2, 0.68, sea, 0.22), box(0, -0.44, 2, 0.28, sea, 0),
    box(0, -0.56, 1.72, 0.34, "#ffffffb0"), box(0, -0.5, 1.58, 0.36, "#f7dfa0"), box(0, -0.38, 1.26, 0.34, turf),
    line("#ffffff90", 0.035, { -0.72, -0.85 }, { -0.48, -0.85 }), line("#ffffff90", 0.035, { 0.3, -0.87 }, { 0.66, -0.87 }),
  }, landmark))
end

local function toadstool(x, y, size, color)
  local function part(dx, dy, width, height, paint, radius)
    return box(x + dx * size, y + dy * size, width * size, height * size, paint, radius and radius * size)
  end
  return {
    part(0, 0.35, 0.26, 0.74, "#fff3da", 0.12), part(0, 0.82, 0.74, 0.5, color), part(0, 0.72, 1.04, 0.34, color),
    part(-0.26, 0.76, 0.14, 0.14, "#ffffff"), part(0.04, 0.92, 0.17, 0.17, "#ffffff"), part(0.3, 0.73, 0.12, 0.12, "#ffffff"),
  }
end

local function frond(x, y) return line("#3f9e4d", 0.13, { -0.08, 0.36 }, { (x - 0.08) / 2, 0.44 + y / 8 }, { x, y }) end

return {
  beach_island = postcard("#aee3f7", "#fff3b0", "#43c3d9", "#9bd36a", {
    line("#a8713f", 0.11, { -0.22, -0.3 }, { -0.19, 0.05 }, { -0.08, 0.36 }),
    frond(-0.56, 0.24), frond(0.38, 0.2), frond(-0.36, 0.5), frond(0.2, 0.52),
    box(-0.14, 0.27, 0.12, 0.12, "#7a4d2b"), box(-0.02, 0.28, 0.12, 0.12, "#7a4d2b"),
    { icon = "star", at = { 0.38, -0.34 }, size = 0.34, stroke = 0.015, color = "#ff7a5c" },
  }),
  meadow_island = postcard("#86cdf6", "#ffe27a", "#3aa3e0", "#6cc15a",
    merge(toadstool(-0.14, -0.32, 0.82, "#ee4f4f"), toadstool(0.38, -0.4, 0.4, "#ff9440"))),
  temple_island = postcard("#c9a0dc", "#ffd0a0", "#6a6fcf", "#5ea583", {
    box(-0.32, -0.02, 0.17, 0.56, "#f3e6d8", 0.03), box(0.32, -0.02, 0.17, 0.56, "#f3e6d8", 0.03),
    box(0, -0.32, 0.96, 0.11, "#dcc8c0", 0.04), box(0, 0.29, 0.96, 0.14, "#dcc8c0", 0.04), box(0, 0.41, 0.6, 0.12, "#f3e6d8", 0.04),
    box(0, 0, 0.4, 0.4, "#7ff0e050"), box(0, 0, 0.19, 0.19, "#5ff2dd", 0.03, 45),
  }),
}
