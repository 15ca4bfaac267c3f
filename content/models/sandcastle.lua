-- The parts of a sandcastle. Each reaches well below its origin, to stand in a dune or in the sea.
local palette, once = import "models/palette", import "lib/once"

local sandcastle = {}

local WET, DRY, SHADOW = "#eec283", "#fde0a6", "#a8764a"

local function sand(fields) return merge({ color = WET, top = DRY, glow = 0.18, mottle = 0.05, bumpSize = 3 }, fields) end

local function merlon(at) return BoxMesh { size = { 2.6, 2.6, 1.8 }, round = 0.5, steps = 1, at = at, color = DRY } end

--- A round-topped hollow, painted on a wall that faces -z.
function sandcastle.window(width, height, at, color)
  local outline = { { -width / 2, 0 }, { width / 2, 0 } }
  for i = 0, 6 do
    local turn = i * math.pi / 6
    outline[#outline + 1] = { math.cos(turn) * width / 2, height - width / 2 + math.sin(turn) * width / 2 }
  end
  return ExtrudedMesh(merge(outline, { depth = 0.3, bevel = 0.08, at = at, color = color or SHADOW }))
end

--- What an upturned bucket leaves, with a flat top of this `radius` at `height`.
sandcastle.tower = once(function(radius, height)
  local function ring(out, y, color) return { radius + out, y, color } end
  return LatheMesh {
    ring(2.4, -9, WET), ring(1.5, 0), ring(0.75, height - 5.4, DRY),
    ring(1.1, height - 5, WET), ring(1.05, height - 4.2), ring(0.55, height - 3.8, DRY),
    ring(0.2, height - 0.6), ring(-0.5, height, "#ffe6b0"), { radius - 1.6, height }, { radius - 1.6, height, DRY }, { 0, height },
    sides = 20, mottle = 0.04,
  }
end)

--- A tower with battlements and windows.
sandcastle.turret = once(function(radius, height)
  local solid = MergedMesh {
    sandcastle.tower(radius, height),
    MergedMesh { merlon { 0, height + 0.8, radius - 1 }, around = math.floor(radius * 1.4) },
  }
  local windows = MergedMesh { sandcastle.window(1.6, 2.6, { 0, height - 3.4, -radius - 0.35 }), around = 4 }
  return { mesh = MergedMesh { solid, windows }, solid = solid }
end)

--- A slab from `low` to `high`.
function sandcastle.slab(low, high)
  low, high = vec(table.unpack(low)), vec(table.unpack(high))
  return BoxMesh(sand { size = high - low, at = (low + high) / 2, round = 0.9, steps = 2, cell = 6 })
end

--- Battlements from one point to another.
function sandcastle.battlements(from, to, count)
  from, to = vec(table.unpack(from)), vec(table.unpack(to))
  local along = to - from
  return MergedMesh(each(count, function(i)
    return MergedMesh {
      merlon { 0, 0.8, 0 }, at = from + along * ((i - 1) / (count - 1)), rotation = math.deg(math.atan(along.x, along.z)) + 90,
    }
  end))
end

--- A pennant on a stick 11 high.
sandcastle.flag = once(function(color)
  return MergedMesh {
    CylinderMesh { radius = 0.22, height = 11, sides = 6, at = { 0, 5.5, 0 }, color = palette.bark },
    SphereMesh { radius = 0.5, detail = 2, at = { 0, 11.2, 0 }, color = palette.white },
    TubeMesh {
      { 0, 0, 0 }, { 0, 0.45, 2 }, { 0, -0.35, 4.2 }, { 0, 0.2, 6.5 }, radius = { 1.8, 0 }, flat = 0.07, sides = 4, steps = 8,
      color = color, glow = 0.25, rotation = { 0, 100, 90 }, at = { 0, 8.8, 0 },
    },
  }
end)

return sandcastle
