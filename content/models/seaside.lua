-- What people leave on a beach, and what stands by the sea.
local palette, once, dice = import "models/palette", import "lib/once", import "lib/dice"

local seaside = {}

local DRIFTWOOD, BLEACHED, INK = "#c9a27a", "#ecd2a8", "#4a4064"
local cheerful = { palette.red, palette.yellow, palette.teal, palette.pink, palette.blue }

--- A lathe's profile through `points` { radius, y }, whose bands take the `colors` in turn.
local function banded(points, colors)
  local profile = {}
  for i = 1, #points - 1 do
    local color = colors[(i - 1) % #colors + 1]
    profile[#profile + 1] = { points[i][1], points[i][2], color }
    profile[#profile + 1] = { points[i + 1][1], points[i + 1][2], color }
  end
  return profile
end

seaside.gallery_height, seaside.lamp_height = 50, 56

--- The radius of the lighthouse's shaft at a height.
function seaside.shaft_radius(y) return 9.5 - y * 0.075 end

--- 68 high, with its door toward -z.
seaside.lighthouse = once(function()
  local window, top = import("models/sandcastle").window, seaside.gallery_height
  local shaft = each(6, function(i) return { seaside.shaft_radius((i - 1) * 9), (i - 1) * 9 } end)
  local solid = MergedMesh {
    LatheMesh { { 11.5, -3, palette.stone_dark }, { 11, 0.8, palette.stone }, { 9.3, 1.6 }, sides = 24 },
    LatheMesh(merge(banded(shaft, { palette.white, palette.red }), { sides = 24 })),
    LatheMesh {
      { 6.1, 45, palette.white }, { 7, 47 }, { 9.6, top - 1.2 }, { 9.6, top - 1.2, palette.teal }, { 10, top - 0.6 }, { 9.6, top },
      { 9.6, top, palette.cream }, { 0, top }, sides = 24,
    },
    LatheMesh { { 4.4, top, palette.white }, { 4.4, top + 2.5 }, { 3.9, top + 2.6 }, sides = 16 },
    CylinderMesh { radius = 3.9, height = 7, sides = 16, at = { 0, seaside.lamp_height, 0 }, color = "#ffe680", glow = 1 },
    LatheMesh { { 0, top + 9, palette.red }, { 5.8, top + 9 }, { 5.9, top + 9.7 }, { 4.2, top + 12.4 }, { 1.4, top + 14.6 }, { 0, top + 15 }, sides = 16 },
  }
  local function porthole(y, turn)
    local place = { at = { 0, y, -seaside.shaft_radius(y) - 0.02 }, rotation = { 94, 0, 0 } }
    return MergedMesh {
      rotation = turn,
      TorusMesh(merge({ radius = 1.5, thickness = 0.3, sides = 5, steps = 14, color = palette.yellow }, place)),
      CylinderMesh(merge({ radius = 1.4, height = 0.2, sides = 12, color = "#7fd4f5", glow = 0.5 }, place)),
    }
  end
  return { solid = solid, mesh = MergedMesh {
    solid,
    CylinderMesh { radius = 0.22, height = 7, sides = 5, at = { 0, seaside.lamp_height, 4 }, color = palette.white, around = 8 },
    SphereMesh { radius = 1.1, detail = 2, at = { 0, top + 15.8, 0 }, color = palette.yellow },
    MergedMesh { window(5.6, 7.6, { 0, 0, 0 }, palette.cream), window(4.4, 7, { 0, 0, -0.15 }, palette.teal), at = { 0, 1.2, -9.45 }, rotation = { 4, 0, 0 } },
    porthole(13.5, 40), porthole(22.5, -25), porthole(31.5, 40), porthole(40.5, -25), porthole(22.5, 130), porthole(31.5, -140),
  } }
end)

--- 22 high and 26 wide.
seaside.sunshade = once(function(color)
  local function gores(gore_color, turn)
    return MergedMesh { rotation = turn, TubeMesh {
      { 0, 22, 0 }, { 0, 21.2, 5 }, { 0, 19.3, 9.6 }, { 0, 16.8, 13 }, radius = { 0.1, 1.35, 2.55, 3.3 }, flat = 0.06, fold = -0.12,
      sides = 6, steps = 6, color = gore_color, glow = 0.3, around = 6,
    } }
  end
  return { mesh = MergedMesh {
    CylinderMesh { radius = 0.45, height = 25, sides = 8, at = { 0, 10.5, 0 }, color = palette.white },
    SphereMesh { radius = 0.9, detail = 2, at = { 0, 23, 0 }, color = color },
    gores(color, 0), gores(palette.white, 30),
  } }
end)

--- Striped canvas on a frame, 19 wide, from the origin `length` along -z. Its underside is at height 0.
seaside.awning = once(function(length, color)
  local stripes = each(7, function(i)
    local stripe, x = i % 2 == 1 and color or palette.white, (i - 4) * 2.7
    return MergedMesh {
      color = stripe, glow = 0.35,
      BoxMesh { size = { 2.8, 1, length }, round = 0.12, steps = 1, at = { x, 0.5, -length / 2 } },
      CylinderMesh { radius = 1.38, height = 0.98, sides = 12, at = { x, 0.5, -length } },
    }
  end)
  return { mesh = MergedMesh(stripes), solid = BoxMesh { size = { 19, 1, length + 1 }, round = 0.4, at = { 0, 0.5, -length / 2 - 0.5 } } }
end)

--- 13 by 22.
seaside.towel = once(function(color)
  return { mesh = MergedMesh(each(9, function(i)
    return BoxMesh { size = { 13, 0.5, 2.7 }, round = 0.2, steps = 1, at = { 0, 0, (i - 5) * 2.4 }, color = i % 2 == 1 and color or palette.white }
  end)) }
end)

--- A ball of six bands in the given colours, centred on its origin.
seaside.ball = once(function(radius, ...)
  local colors = { ... }
  return MergedMesh(each(6, function(band)
    local profile = each(4, function(i)
      local turn = ((band - 1) * 3 + i - 1) * math.pi / 18
      return { math.max(math.sin(turn), 0) * radius, -math.cos(turn) * radius }
    end)
    return LatheMesh(merge(profile, { sides = 20, color = colors[(band - 1) % #colors + 1] }))
  end))
end)

--- 9 high.
seaside.bucket = once(function(color)
  local pail = LatheMesh {
    { 0, 0, color }, { 3.6, 0 }, { 4.7, 8 }, { 4.7, 8, palette.white }, { 5.2, 8.2 }, { 5.2, 8.9 }, { 4.4, 9 }, { 4.4, 9, color }, { 4.2, 7 },
    { 4.2, 7, "#fadb9c" }, { 0, 8 }, sides = 20,
  }
  local handle = TubeMesh { { -5, 7.5, 0 }, { -4.4, 5.6, -3.6 }, { 0, 4.4, -5.6 }, { 4.4, 5.6, -3.6 }, { 5, 7.5, 0 }, radius = 0.3, sides = 6, steps = 12, color = palette.yellow }
  return { mesh = MergedMesh { pail, handle }, solid = pail }
end)

--- Stuck in the sand, 17 high.
seaside.spade = once(function(color)
  return { mesh = MergedMesh {
    color = color,
    ExtrudedMesh { { 0, -2.5 }, { 2.8, 0 }, { 2.8, 5 }, { -2.8, 5 }, { -2.8, 0 }, depth = 0.7, bevel = 0.25, smooth = 1 },
    CylinderMesh { radius = 0.6, height = 10, sides = 8, at = { 0, 8.5, 0 } },
    TorusMesh { radius = 1.7, thickness = 0.5, sides = 6, steps = 16, rotation = { 90, 0, 0 }, at = { 0, 15, 0 } },
  } }
end)

--- 10 wide, lying flat.
seaside.life_ring = once(function()
  local function quarters(color, from)
    return TubeMesh(merge(each(4, function(i)
      local turn = math.rad(from + (i - 1) * 15)
      return { math.sin(turn) * 3.8, 0.4, math.cos(turn) * 3.8 }
    end), { radius = color == palette.red and 1.4 or 1.3, sides = 8, steps = 3, color = color, around = 4 }))
  end
  return { mesh = MergedMesh { quarters(palette.red, 0), quarters(palette.white, 45) } }
end)

--- Planks 8 wide from the origin along z, with their top at height 0, on piles `drop` long.
seaside.pier = once(function(length, drop)
  local roll, count = dice(length), math.floor(length / 2)
  local planks = each(count, function(i)
    return BoxMesh {
      size = { roll(8, 8.8), 0.8, 1.86 }, round = 0.2, steps = 1, at = { roll(-0.2, 0.2), -0.4, i * 2 - 1 }, rotation = roll(-1.5, 1.5),
      color = i % 3 == 0 and DRIFTWOOD or i % 3 == 1 and BLEACHED or "#dfbd90",
    }
  end)
  local piles = MergedMesh(each(math.ceil(length / 10), function(i)
    return CylinderMesh {
      radius = 0.9, round = 0.3, height = drop + 2, sides = 8, at = { 4.4, 1 - drop / 2, length - 1.2 - (i - 1) * 10 }, mirror = true,
      color = palette.bark_dark, top = DRIFTWOOD,
    }
  end))
  local function beams(width) return BoxMesh { size = { width, 2.6, length }, round = 0.3, steps = 1, at = { 0, -1.3, length / 2 }, color = palette.bark } end
  return { mesh = MergedMesh(merge(planks, { piles, MergedMesh { beams(7), at = { 0, -0.3, -0.1 } } })), solid = MergedMesh { beams(8), piles } }
end)

--- A sailing boat 22 long, along z, with its waterline at height 0.
seaside.boat = once(function()
  local hull = LatheMesh {
    { 0, -2, palette.teal }, { 3.4, -1.2 }, { 4.8, 1.6 }, { 4.8, 1.6, palette.white }, { 5.1, 2.8 }, { 5.1, 2.8, palette.red }, { 5.3, 3.3 }, { 4.6, 3.5 },
    { 4.5, 2.6, palette.red }, { 4.5, 2.6, palette.wood }, { 0, 2.6 }, sides = 20, scale = { 1, 1, 2.1 },
  }
  local function sail(outline, color) return ExtrudedMesh(merge(outline, { depth = 0.3, bevel = 0.1, rotation = -75, color = color, glow = 0.35 })) end
  return { solid = hull, mesh = MergedMesh {
    hull,
    CylinderMesh { radius = 0.4, height = 24, sides = 8, at = { 0, 14, 0 }, color = palette.bark },
    sail({ { -0.6, 7 }, { -0.6, 24 }, { -6.5, 16.5 }, { -10.5, 7 } }, palette.white),
    sail({ { 0.6, 6 }, { 9.5, 5 }, { 0.6, 22 } }, palette.yellow),
    MergedMesh { import("models/sandcastle").flag(palette.red), scale = 0.6, at = { 0, 22, 0 } },
  } }
end)

--- Half a clam, 13 wide, hinged at the origin and reaching along -z. It bulges upward.
seaside.clam_shell = once(function()
  local function length(i) return 11 - 0.22 * (i - 4) ^ 2 end
  local ribs = each(7, function(i)
    return TubeMesh {
      { 0, 0.3, 0 }, { 0, 2.3, -length(i) * 0.45 }, { 0, 1.9, -length(i) * 0.8 }, { 0, 0.3, -length(i) }, radius = { 0.4, 1, 1.45, 1.5 },
      flat = 0.4, sides = 6, steps = 6, rotation = (i - 4) * 14, colors = { palette.cream, i % 2 == 0 and "#ffd0e4" or "#d9c2ff", palette.violet }, glow = 0.2,
    }
  end)
  -- Under each outer rib, down to the hinge's level, the shell is closed, so that two shut halves meet all round.
  local sides = each({ 1, 7 }, function(i)
    local l = length(i)
    return ExtrudedMesh {
      { 0, -0.1 }, { l, -0.1 }, { l * 0.9, 1 }, { l * 0.8, 1.6 }, { l * 0.45, 2 }, { l * 0.15, 1.1 }, depth = 0.5, bevel = 0.1, smooth = 2,
      rotation = 90 + (i - 4) * 14, color = "#d9c2ff", top = palette.violet, glow = 0.2,
    }
  end)
  return MergedMesh(merge(ribs, sides))
end)

seaside.pearl = SphereMesh { radius = 1.1, detail = 3, color = "#ffd9ec", top = "#ffffff", glow = 0.4 }

--- A sagging line of little flags from the origin to the offset `x`, `y`, `z`.
seaside.bunting = once(function(x, y, z)
  local to = vec(x, y, z)
  local count, sag = math.floor(to:length() / 3), to:length() * 0.1
  local function point(share) return to * share - vec(0, 4 * sag * share * (1 - share), 0) end
  local line = TubeMesh(merge(each(7, function(i) return point((i - 1) / 6) end), { radius = 0.1, sides = 4, steps = 12, color = palette.white }))
  return MergedMesh(merge({ line }, each(count, function(i)
    return ExtrudedMesh {
      { -1, 0 }, { 0, -2.4 }, { 1, 0 }, depth = 0.1, at = point((i - 0.5) / count), rotation = math.deg(math.atan(x, z)) + 90,
      color = cheerful[i % #cheerful + 1], glow = 0.4,
    }
  end)))
end)

--- A fan of coral, 7 high.
seaside.coral = once(function(color)
  local roll = dice(5)
  return { mesh = MergedMesh(each(7, function(i)
    local height, out = roll(5.5, 7) - i * 0.35, 0.5 + i * 0.42
    return TubeMesh {
      { 0, -1, 0 }, { 0, height * 0.35, out * 0.75 }, { 0, height * 0.8, out }, { 0, height, out }, radius = { 0.6, 0.5, 0.62, 0.6, 0.2 },
      sides = 5, steps = 5, rotation = i * 137.5, colors = { color, color, palette.cream },
    }
  end)) }
end)

--- A crab 5 wide that faces z.
seaside.crab = MergedMesh {
  SphereMesh { radius = 1.5, detail = 3, scale = { 1.15, 0.6, 0.9 }, at = { 0, 1.2, 0 }, color = "#ff8a5c", top = palette.red },
  MergedMesh {
    mirror = true,
    SphereMesh { radius = 0.42, detail = 2, at = { 0.5, 2.35, 0.75 }, color = palette.white },
    SphereMesh { radius = 0.2, detail = 1, at = { 0.48, 2.38, 1.06 }, color = INK },
    TubeMesh { { 1.3, 1.2, 0.5 }, { 2.2, 1.5, 1 }, { 2.2, 2.2, 1.3 }, radius = 0.22, sides = 5, color = palette.red },
    TubeMesh { { 2.2, 2, 1.3 }, { 2.6, 2.7, 1.4 }, { 2.25, 3.4, 1.4 }, radius = { 0.3, 0.5, 0.05 }, sides = 6, steps = 4, color = palette.red },
    TubeMesh { { 2.2, 2.1, 1.3 }, { 1.8, 2.6, 1.4 }, { 1.85, 3.1, 1.4 }, radius = { 0.25, 0.3, 0.05 }, sides = 5, steps = 3, color = palette.red },
    MergedMesh(each(3, function(i)
      return TubeMesh { { 1.2, 1, 0 }, { 2.2, 1.1, 0 }, { 2.6, -0.1, 0 }, radius = { 0.2, 0.1 }, sides = 4, steps = 4, rotation = i * 22 - 22, color = "#ff8a5c" }
    end)),
  },
}

return seaside
