-- What the meadow's neighbours have built and baked.
local palette, dice, once = import "models/palette", import "lib/dice", import "lib/once"

local village = {}

local CLAY, DARK_CLAY, JAM = "#e8804f", "#a9563a", "#d8344f"
local spot = LatheMesh { { 1, -0.15 }, { 0.85, 0.05 }, { 0, 0.11 }, sides = 18, color = palette.cream }

--- A spotted cap whose rim is at height 0. Above `flat` (0 to 1) of its height it is cut level.
local function cap(radius, height, color, sides, spots, flat)
  local last, lip, roll = math.asin(flat or 1), radius * 0.08, dice(spots)
  local dome = each(8, function(i) return { math.cos(last * (i - 1) / 8) * radius, math.sin(last * (i - 1) / 8) * height } end)
  local top = math.sin(last) * height
  local skin = LatheMesh(merge({ { radius * 0.88, -lip }, { radius * 0.97, -lip * 0.7 }, sides = sides, color = color }, dome,
    flat and { { math.cos(last) * radius, top } } or nil, { { 0, top } }))
  local gills = { { 0, lip * 0.4, palette.wood_ring }, { radius * 0.5, -lip * 0.3, palette.gills }, { radius * 0.95, -lip * 0.8, palette.cream } }
  local dots = each(spots, function(i)
    local up, turn = math.asin(0.16 + (math.sin(last) - 0.24) * (i - 0.5) / spots), i * 2.4
    local out = math.cos(up) * radius * 0.995
    return MergedMesh {
      spot, scale = radius * roll(0.08, 0.14), at = { math.sin(turn) * out, math.sin(up) * height, math.cos(turn) * out },
      rotation = { math.deg(math.atan(math.cos(up) / radius, math.sin(up) / height)), math.deg(turn), 0 },
    }
  end)
  return {
    mesh = MergedMesh(merge({ skin, LatheMesh(merge(gills, { ribs = sides // 2, sides = sides * 2, ribDepth = 0.06 })) }, dots)),
    solid = MergedMesh { skin, LatheMesh(merge(gills, { sides = sides })) },
  }
end

--- A round window in a wall that is `out` from the axis, `turn` degrees from -z.
local function window(out, y, turn, size)
  return MergedMesh { rotation = turn, MergedMesh {
    at = { 0, y, -out }, scale = size, rotation = { -90, 0, 0 },
    TorusMesh { radius = 1.1, thickness = 0.24, sides = 5, steps = 14, color = palette.bark },
    SphereMesh { radius = 1, detail = 2, scale = { 1, 0.24, 1 }, color = palette.flame, glow = 0.8 },
    BoxMesh { size = { 0.16, 0.14, 1 }, round = 0, at = { 0, 0.22, 0.5 }, color = palette.bark, around = 4 },
  } }
end

local function door(out, color, size)
  local function leaf(half, top, fields)
    return ExtrudedMesh(merge({ { -half, -0.6 }, { half, -0.6 } }, each(7, function(i)
      return { math.cos((i - 1) * math.pi / 6) * half, top + math.sin((i - 1) * math.pi / 6) * half }
    end), fields))
  end
  return MergedMesh {
    at = { 0, 0, -out }, scale = size,
    leaf(1.9, 2.6, { depth = 2, bevel = 0.2, at = { 0, 0, 0.7 }, color = palette.bark }),
    leaf(1.45, 2.6, { depth = 0.4, bevel = 0.12, at = { 0, 0, -0.25 }, color = color }),
    SphereMesh { radius = 0.22, detail = 1, at = { 0.85, 1.8, -0.55 }, color = palette.yellow },
    BoxMesh { size = { 4, 0.7, 1.8 }, round = 0.3, at = { 0, 0, -1 }, color = palette.stone },
  }
end

local function roofed(walls, roof, height, trimmings)
  return {
    mesh = MergedMesh(merge({ walls, MergedMesh { roof.mesh, at = { 0, height, 0 } } }, trimmings)),
    solid = MergedMesh { walls, MergedMesh { roof.solid, at = { 0, height, 0 } } },
  }
end

--- A mushroom to live in, 16 high and 17 wide, with its door toward -z.
village.cottage = once(function(color, door_color)
  local walls = LatheMesh { { 4.4, -1.5, palette.gills }, { 5.1, 2.2, palette.cream }, { 4.7, 6 }, { 3.6, 10, palette.gills }, smooth = 2, sides = 18 }
  local chimney = LatheMesh { { 0.7, 0, CLAY }, { 0.7, 3 }, { 1, 3.1 }, { 1, 3.7 }, { 0.6, 3.7 }, { 0, 3, "#4a3b5c" }, sides = 8, at = { 4.2, 13, 1 } }
  return roofed(walls, cap(8.5, 6.5, color, 24, 12), 9.4,
    { door(4.85, door_color, 1), window(4.85, 5, 58, 1), window(4.85, 5, -62, 1), window(4.85, 5, 180, 1), chimney })
end)

--- The island's landmark: 60 wide, with a level top 23 wide at height 56.
village.great_toadstool = once(function()
  local stalk = LatheMesh {
    { 10.5, -2, palette.gills }, { 10, 5, palette.cream }, { 7.6, 17 }, { 6.2, 32 }, { 6.6, 42 }, { 8.5, 45, palette.gills }, smooth = 3, sides = 24,
  }
  local frill = LatheMesh { { 6, 34, palette.gills }, { 10.2, 31.4, palette.white }, { 10.4, 32.2 }, { 6, 37 }, ribs = 12, sides = 36, ribDepth = 0.08 }
  local level_spots = each({ { 3, -9, 2.2 }, { 9, -3.5, 1.8 }, { -5.5, -8.5, 1.5 }, { -9.5, 1, 1.6 } }, function(place)
    return MergedMesh { spot, scale = { place[3], 1, place[3] }, at = { place[1], 56, place[2] } }
  end)
  return roofed(MergedMesh { stalk, frill }, cap(30, 13, palette.red, 48, 26, 12 / 13), 44, {
    MergedMesh(level_spots), door(10.1, palette.teal, 1.5),
    window(8.6, 12, 30, 1.5), window(7.35, 19, -25, 1.3), window(6.6, 26, 14, 1.1), window(8.6, 12, 160, 1.5),
  })
end)

--- A roof 32 wide whose rim is at its origin.
village.roof = once(function(color) return cap(16, 9, color, 32, 16) end)

--- A flowerpot on its side, a third sunk in. Its mouth, 14 wide, is at the origin and opens toward -z.
village.flowerpot = once(function()
  return { mesh = LatheMesh {
    { 0, -18, CLAY }, { 6.3, -18 }, { 6.3, -18 }, { 7.6, -3.4 }, { 7.6, -3.4, DARK_CLAY }, { 8.3, -3.3 }, { 8.3, -3.3, "#f29462" }, { 8.4, -0.3 },
    { 8, 0 }, { 7, 0 }, { 7, 0, CLAY }, { 5.7, -17, DARK_CLAY }, { 0, -17 }, sides = 24, rotation = { -90, 0, 0 }, at = { 0, 3.4, 0 },
  } }
end)

--- Planks that reach `length` along z from the origin.
village.jetty = once(function(length)
  local roll = dice(length)
  local planks = each(length // 2, function(i)
    return BoxMesh {
      size = { roll(6, 6.8), 0.5, 1.85 }, round = 0.15, steps = 1, at = { 0, -0.25, i * 2 - 1 }, rotation = roll(-3, 3),
      color = i % 2 == 0 and palette.wood or palette.wood_ring,
    }
  end)
  local posts = each(2, function(i)
    return CylinderMesh { radius = 0.55, height = 8, round = 0.2, sides = 8, at = { 3.3, -2.4, length * i / 2 - 1 }, color = palette.bark, mirror = true }
  end)
  return { mesh = MergedMesh(merge(planks, posts)), solid = BoxMesh { size = { 6.4, 0.6, length }, round = 0.2, at = { 0, -0.3, length / 2 } } }
end)

local FLAGS = { palette.red, palette.yellow, palette.teal, palette.white, palette.pink }

--- Two poles 13 high, `span` apart across x, with pennants between them.
village.bunting = once(function(span)
  local function point(share) return vec((share - 0.5) * span, 12.4 - span * 0.4 * share * (1 - share), 0) end
  local poles = MergedMesh {
    TubeMesh { { span / 2 + 0.5, -2, 0 }, { span / 2, 13, 0 }, radius = { 0.45, 0.3 }, sides = 6, color = palette.bark },
    SphereMesh { radius = 0.6, detail = 2, at = { span / 2, 13.2, 0 }, color = palette.yellow }, mirror = true,
  }
  local count = span // 2
  local flags = each(count, function(i)
    local share = (i - 0.5) / count
    return ExtrudedMesh {
      { -0.8, 0 }, { 0, -1.9 }, { 0.8, 0 }, depth = 0.08, bevel = 0, glow = 0.35,
      at = point(share), rotation = { i % 3 * 9 - 9, 0, (share - 0.5) * 44 }, color = FLAGS[i % #FLAGS + 1],
    }
  end)
  local line = TubeMesh(merge(each(7, function(i) return point((i - 1) / 6) end), { radius = 0.08, sides = 3, color = palette.cream }))
  return { mesh = MergedMesh(merge({ poles, line }, flags)), solid = poles }
end)

--- A picket fence along x, 3.6 high.
village.fence = once(function(length)
  local roll, count = dice(length), length // 2
  local pickets = each(count, function(i)
    return ExtrudedMesh {
      { -0.55, -1 }, { 0.55, -1 }, { 0.55, 2.9 }, { 0, 3.6 }, { -0.55, 2.9 }, depth = 0.3, bevel = 0, color = palette.gills, top = palette.white,
      at = { (i - 0.5) * 2 - count, roll(-0.25, 0.15), 0 }, rotation = { 0, 0, roll(-5, 5) },
    }
  end)
  local rail = BoxMesh { size = { length, 0.5, 0.3 }, round = 0, at = { 0, 1.9, 0.25 }, color = palette.wood_ring }
  return { mesh = MergedMesh(merge(pickets, { rail })), solid = BoxMesh { size = { length, 4, 0.7 }, round = 0.3, at = { 0, 1.2, 0.1 } } }
end)

--- A chequered cloth, 14 wide.
village.blanket = once(function(color, pale)
  return { mesh = MergedMesh(each(49, function(i)
    local column, row = (i - 1) % 7, (i - 1) // 7
    return PlaneMesh { size = 2, at = { column * 2 - 6, 0.07, row * 2 - 6 }, color = ({ color, pale, palette.white })[column % 2 + row % 2 + 1] }
  end)) }
end)

-- Things for the picnic, each about 3 high and standing on its origin.

village.jam = MergedMesh {
  LatheMesh {
    { 0, 0, JAM }, { 1, 0 }, { 1.2, 0.3 }, { 1.2, 0.7 }, { 1.22, 0.7, palette.cream }, { 1.22, 1.5 }, { 1.2, 1.5, JAM }, { 1.2, 1.9 }, { 0.9, 2.3 },
    sides = 16, glow = 0.2,
  },
  LatheMesh { { 1.35, 1.95, palette.white }, { 0.95, 2.35 }, { 1.05, 2.7, palette.pink }, { 0, 2.8 }, ribs = 8, sides = 24, ribDepth = 0.12 },
  SphereMesh { radius = 0.3, detail = 1, scale = { 1, 1.1, 0.3 }, at = { 0, 1.1, 1.22 }, color = JAM, around = 3 },
}

village.cake = MergedMesh {
  LatheMesh {
    { 0, 0, palette.white }, { 2.3, 0.05 }, { 2.4, 0.25 }, { 1.8, 0.2 }, { 1.8, 0.2, palette.wood_ring }, { 1.8, 0.75 }, { 1.8, 0.75, JAM }, { 1.8, 0.95 },
    { 1.8, 0.95, palette.wood_ring }, { 1.8, 1.4 }, { 1.9, 1.4, palette.pink }, { 1.85, 1.8 }, { 0, 1.95 }, sides = 20,
  },
  SphereMesh { radius = 0.3, detail = 1, at = { 0, 1.95, 1.35 }, color = palette.white, around = 9 },
  SphereMesh { radius = 0.5, detail = 2, at = { 0, 2.35, 0 }, color = palette.red },
}

village.lemonade = MergedMesh {
  LatheMesh { { 0, 0, palette.yellow }, { 0.75, 0 }, { 0.95, 1.8, "#fff0a0" }, { 0.95, 1.8, "#d8f6ff" }, { 1, 2.2 }, { 0.9, 2.2 }, { 0.85, 1.85, "#fff0a0" }, { 0, 1.85 }, sides = 14, glow = 0.3 },
  TubeMesh { { 0, 1, 0 }, { 0.4, 2.7, 0 }, { 1.1, 3.1, 0 }, radius = 0.11, sides = 5, colors = { palette.white, palette.red, palette.white, palette.red } },
  CylinderMesh { radius = 0.55, height = 0.16, sides = 12, rotation = { 90, 0, 0 }, at = { -0.95, 2.2, 0 }, color = palette.leaf_light },
}

village.basket = MergedMesh {
  LatheMesh { { 0, 0, palette.bark }, { 1.4, 0 }, { 1.9, 1.5, palette.wood_ring }, { 1.7, 1.5 }, { 0, 1.2, palette.bark_dark }, ribs = 10, sides = 20, ribDepth = 0.08 },
  TorusMesh { radius = 1.7, thickness = 0.16, sides = 5, steps = 16, rotation = { 90, 0, 0 }, at = { 0, 1.8, 0 }, color = palette.bark },
  SphereMesh { radius = 0.65, detail = 2, at = { 0, 1.6, 0.8 }, color = "#4f5fd0", top = palette.blue, around = 4 },
}

village.sock = MergedMesh {
  TubeMesh {
    { 0, 2.8, 0 }, { 0, 1.5, 0 }, { 0.2, 0.6, 0 }, { 1.5, 0.45, 0 }, radius = { 0.6, 0.55, 0.65, 0.5 }, sides = 10, steps = 16,
    colors = { palette.pink, palette.white, palette.pink, palette.white, palette.pink, palette.violet },
  },
  SphereMesh { radius = 0.5, detail = 2, at = { 1.5, 0.45, 0 }, color = palette.violet },
  TorusMesh { radius = 0.55, thickness = 0.22, at = { 0, 2.8, 0 }, color = palette.violet },
}

village.trophy = MergedMesh {
  LatheMesh {
    { 0, 0, palette.bark_dark }, { 0.9, 0 }, { 0.9, 0.4 }, { 0.6, 0.4, "#f29a1f" }, { 0.2, 0.7 }, { 0.2, 1.2 }, { 0.9, 1.7, "#ffc52e" }, { 1.15, 2.8 },
    { 1, 2.8 }, { 0, 2.5, palette.orange }, sides = 16, glow = 0.3,
  },
  TorusMesh { radius = 0.45, thickness = 0.12, rotation = { 90, 0, 0 }, at = { 1.25, 2.15, 0 }, color = "#ffc52e", mirror = true },
}

return village
