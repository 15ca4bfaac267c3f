-- Pictures of the on-screen controls.
local function line(stroke, ...) return { points = { ... }, stroke = stroke } end
local function dot(x, y, size) return { at = { x, y }, size = size } end

return {
  four_ways = Drawing(each({ { 1, 0 }, { 0, 1 }, { -1, 0 }, { 0, -1 } }, function(way)
    local x, y = way[1], way[2]
    return line(0.17, { 0.55 * x - 0.24 * y, 0.55 * y + 0.24 * x }, { 0.8 * x, 0.8 * y }, { 0.55 * x + 0.24 * y, 0.55 * y - 0.24 * x })
  end)),
  jump = Drawing {
    line(0.24, { -0.5, 0.25 }, { 0, 0.75 }, { 0.5, 0.25 }), line(0.24, { 0, 0.7 }, { 0, -0.3 }),
    line(0.2, { -0.55, -0.72 }, { 0.55, -0.72 }),
  },
  sprint = Drawing {
    line(0.25, { -0.6, 0.55 }, { -0.05, 0 }, { -0.6, -0.55 }), line(0.25, { 0.12, 0.55 }, { 0.67, 0 }, { 0.12, -0.55 }),
  },
  -- The shapes that each kind of anchor builds: a chain, and a fan.
  moving_anchor = Drawing {
    line(0.13, { -0.75, -0.5 }, { -0.3, 0.45 }, { 0.25, -0.4 }, { 0.7, 0.45 }),
    dot(-0.75, -0.5, 0.34), dot(-0.3, 0.45, 0.34), dot(0.25, -0.4, 0.34), dot(0.7, 0.45, 0.56),
  },
  fixed_anchor = Drawing {
    dot(0, -0.55, 0.6),
    line(0.13, { -0.72, 0.35 }, { 0, -0.55 }, { 0.72, 0.35 }), line(0.13, { 0, -0.55 }, { 0, 0.7 }),
    dot(-0.72, 0.35, 0.34), dot(0, 0.7, 0.34), dot(0.72, 0.35, 0.34),
  },
}
