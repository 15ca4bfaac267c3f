-- Hats, standing on the top of a spider's head: just behind its eyes, and facing along z. White parts in slots 0
-- and 1 take the hat's two colours; those in slot 2 keep their own.
local palette = import "models/palette"
local hats = {}

local DARKER = "#d9d2dc"

local function first(parts) return MergedMesh(merge(parts, { slot = 0 })) end
local function second(parts) return MergedMesh(merge(parts, { slot = 1 })) end
local function fixed(parts) return MergedMesh(merge(parts, { slot = 2 })) end

local function bead(radius, fields) return SphereMesh(merge({ radius = radius, detail = 3 }, fields)) end
local function band(radius, thickness, y, fields)
  return TorusMesh(merge({ radius = radius, thickness = thickness, at = { 0, y, 0 }, steps = 24, sides = 8 }, fields))
end

--- Half a ball with a closed bottom.
local function dome(radius, height, y, fields)
  local profile = merge({ { 0, y }, { radius, y } }, each(8, function(ring)
    local angle = (ring - 1) * math.pi / 14
    return { ring == 8 and 0 or radius * math.cos(angle), y + height * math.sin(angle) }
  end))
  return LatheMesh(merge({ profile = profile, sides = 24 }, fields))
end

--- A flat spot on such a dome, `tilt` degrees from its top.
local function spot(on, tilt, radius, fields)
  local sin, cos = math.sin(math.rad(tilt)), math.cos(math.rad(tilt))
  local slope = math.deg(math.atan(sin / on.radius, cos / on.height))
  local disc = bead(radius, { scale = { 1, 0.3, 1 }, rotation = { slope, 0, 0 }, at = { 0, on.y + on.height * cos, on.radius * sin } })
  return MergedMesh(merge({ disc }, fields))
end

local function star(radius, fields)
  local outline = each(10, function(corner)
    local angle, reach = corner * math.pi / 5, corner % 2 == 0 and radius or radius * 0.48
    return { reach * math.sin(angle), reach * math.cos(angle) }
  end)
  return ExtrudedMesh(merge({ outline = outline, depth = radius * 0.4, bevel = radius * 0.12 }, fields))
end

hats.propeller_cap = MergedMesh {
  first { dome(0.35, 0.33, -0.02) },
  second {
    bead(0.25, { detail = 4, scale = { 1.1, 0.13, 1 }, rotation = { -16, 0, 0 }, at = { 0, 0.13, 0.34 } }),
    TubeMesh { { 0, -0.01, 0.33 }, { 0, 0.15, 0.285 }, { 0, 0.265, 0.165 }, { 0, 0.3, 0 }, radius = { 0.045, 0.03 }, sides = 6, rotation = 30, around = 6 },
  },
  fixed { CylinderMesh { radius = 0.022, height = 0.2, sides = 8, at = { 0, 0.39, 0 }, color = palette.stone } },
}
hats.rotor_height = 0.49
hats.rotor = MergedMesh {
  first { bead(0.055) },
  second { bead(0.19, { scale = { 0.45, 0.1, 1 }, rotation = { 0, 0, 28 }, at = { 0, 0, 0.21 }, around = 3 }) },
}

hats.top_hat = MergedMesh {
  first {
    LatheMesh { { 0, 0.06 }, { 0.3, 0.06 }, { 0.42, 0.09 }, { 0.45, 0.13 }, { 0.41, 0.14 }, { 0.25, 0.11 }, smooth = 2, sides = 28 },
    CylinderMesh { radius = 0.24, topRadius = 0.3, height = 0.68, round = 0.04, sides = 28, at = { 0, 0.3, 0 } },
  },
  second { CylinderMesh { radius = 0.265, topRadius = 0.278, height = 0.14, round = 0.015, sides = 28, at = { 0, 0.2, 0 } } },
  rotation = { 0, 0, -6 },
}

local function party_stripes(from)
  return each(3, function(stripe)
    local low = (from + stripe * 2 - 2) / 6
    return CylinderMesh {
      radius = 0.29 - 0.27 * low, topRadius = 0.29 - 0.27 * (low + 1 / 6), height = 0.13, sides = 24, at = { 0, low * 0.78 + 0.045, 0 },
    }
  end)
end

hats.party_hat = MergedMesh {
  first(party_stripes(0)),
  second(merge(party_stripes(1), { bead(0.062, { at = { 0, 0, 0.28 }, around = 16, detail = 2 }) })),
  fixed { bead(0.1, { at = { 0, 0.79, 0 }, color = palette.white, bumps = 0.012, bumpSize = 0.07 }) },
  rotation = { 0, 0, 9 },
}

hats.crown = MergedMesh {
  first {
    LatheMesh { { 0.25, -0.04 }, { 0.29, -0.04 }, { 0.325, 0.2 }, { 0.325, 0.2 }, { 0.285, 0.2 }, { 0.285, 0.2 }, { 0.25, -0.04 }, sides = 24 },
    band(0.29, 0.04, 0.02),
    ExtrudedMesh { { -0.15, 0 }, { 0.15, 0 }, { 0, 0.25 }, depth = 0.045, bevel = 0.012, rotation = { 14, 0, 0 }, at = { 0, 0.17, 0.28 }, around = 6 },
    bead(0.046, { at = { 0, 0.42, 0.345 }, around = 6, detail = 2 }),
  },
  second { dome(0.27, 0.28, 0.08), bead(0.05, { scale = { 1, 1.2, 0.6 }, at = { 0, 0.15, 0.325 }, around = 6, detail = 2 }) },
}

local cap = { radius = 0.52, height = 0.38, y = 0.15 }
hats.toadstool = MergedMesh {
  first { dome(cap.radius, cap.height, cap.y), band(0.475, 0.05, 0.15) },
  second { spot(cap, 5, 0.11, {}), spot(cap, 42, 0.1, { around = 5 }), spot(cap, 72, 0.075, { rotation = 36, around = 5 }) },
  fixed { LatheMesh { { 0.22, -0.04 }, { 0.25, 0.07 }, { 0.46, 0.13 }, sides = 36, ribs = 18, ribDepth = 0.06, color = palette.gills } },
  rotation = { -6, 0, 5 },
}

hats.wizard_hat = MergedMesh {
  first {
    LatheMesh { { 0, 0.07 }, { 0.35, 0.09 }, { 0.54, 0.1 }, { 0.56, 0.13 }, { 0.4, 0.15 }, { 0.26, 0.18 }, smooth = 2, sides = 28 },
    CylinderMesh { radius = 0.25, height = 0.14, sides = 16, at = { 0, 0.03, 0 } },
    LatheMesh { { 0.31, 0.12 }, { 0.23, 0.36 }, { 0.14, 0.62 }, { 0.06, 0.86 }, { 0, 0.97 }, smooth = 3, sides = 20, bend = { 0.3, -0.05 } },
  },
  second {
    band(0.28, 0.05, 0.2),
    star(0.105, { rotation = { -16, 0, 10 }, at = { 0.03, 0.4, 0.215 } }), star(0.075, { rotation = { 14, 0, 0 }, at = { 0.03, 0.42, -0.22 } }),
    star(0.095, { rotation = { 0, 0, -20 }, at = { 0.33, 0.99, -0.05 } }),
  },
}

hats.daisy = MergedMesh {
  first {
    bead(0.22, { scale = { 0.5, 0.17, 1 }, rotation = { 8, 0, 0 }, at = { 0, 0.16, 0.33 }, around = 9 }),
    MergedMesh { bead(0.17, { scale = { 0.5, 0.2, 1 }, rotation = { -22, 0, 0 }, at = { 0, 0.24, 0.26 }, around = 9 }), rotation = 20 },
  },
  second { dome(0.18, 0.15, 0.21, { bumps = 0.006, bumpSize = 0.05 }) },
  fixed { CylinderMesh { radius = 0.1, topRadius = 0.2, height = 0.22, sides = 12, at = { 0, 0.07, 0 }, color = palette.leaf } },
  rotation = { 10, 0, -10 },
}

hats.bobble_hat = MergedMesh {
  first { dome(0.33, 0.4, 0.06, { sides = 48, ribs = 16, ribDepth = 0.06 }) },
  second {
    CylinderMesh { radius = 0.37, height = 0.17, round = 0.06, sides = 48, ribs = 24, ribDepth = 0.035, at = { 0, 0.05, 0 } },
    band(0.265, 0.028, 0.3), bead(0.14, { detail = 5, at = { 0, 0.55, 0 }, bumps = 0.016, bumpSize = 0.07 }),
  },
}

hats.horned_helmet = MergedMesh {
  first { dome(0.34, 0.36, 0) },
  second {
    band(0.34, 0.055, 0.04), bead(0.055, { at = { 0, 0.37, 0 } }),
    TubeMesh { { 0, 0.04, 0.33 }, { 0, 0.25, 0.24 }, { 0, 0.355, 0 }, radius = 0.036, sides = 6, around = 2 },
    TorusMesh { radius = 0.1, thickness = 0.03, rotation = { 0, 0, -72 }, at = { 0.31, 0.175, 0 }, mirror = true },
  },
  fixed {
    TubeMesh {
      { 0.26, 0.16, 0 }, { 0.46, 0.25, 0 }, { 0.56, 0.44, 0.02 }, { 0.51, 0.65, 0.05 },
      radius = { 0.105, 0.09, 0.06, 0.012 }, sides = 10, color = palette.cream, mirror = true,
    },
  },
}

local function ears(radius, scale, z)
  local ear = bead(radius, { detail = 5, scale = scale, at = { 0, 0.37, z } })
  return MergedMesh { ear, rotation = { -4, 8, -13 }, at = { 0.15, -0.01, 0 }, mirror = true }
end

hats.bunny_ears = MergedMesh {
  first {
    ears(0.38, { 0.35, 1, 0.16 }, 0),
    TubeMesh { { -0.42, -0.15, 0 }, { -0.25, -0.02, 0 }, { 0, 0.035, 0 }, { 0.25, -0.02, 0 }, { 0.42, -0.15, 0 }, radius = 0.045, sides = 8 },
  },
  second { ears(0.26, { 0.29, 1, 0.14 }, 0.036) },
}

--- Tied about the origin, and facing along z.
local function bow(size, fields)
  return MergedMesh(merge({
    LatheMesh { { 0.03, 0 }, { 0.12, 0.16 }, { 0.13, 0.25 }, { 0, 0.29 }, smooth = 3, sides = 12, scale = { 1, 1, 0.5 }, rotation = { 0, 0, -84 }, mirror = true },
    bead(0.07, { color = DARKER }),
    scale = size,
  }, fields))
end

hats.sun_hat = MergedMesh {
  first {
    LatheMesh { { 0, 0.02 }, { 0.27, 0.02 }, { 0.3, 0.13 }, { 0.58, 0.1 }, { 0.61, 0.125 }, { 0.45, 0.17 }, { 0.28, 0.19 }, smooth = 2, sides = 32 },
    dome(0.3, 0.3, 0.17), band(0.46, 0.012, 0.168, { color = DARKER }),
  },
  second { CylinderMesh { radius = 0.31, topRadius = 0.29, height = 0.1, sides = 24, at = { 0, 0.23, 0 } }, bow(0.7, { rotation = 35, at = { 0.19, 0.27, 0.27 } }) },
  rotation = { 3, 0, 7 }, at = { 0, -0.02, 0 },
}

--- What the picker shows for going without.
hats.no_hat_sign = fixed {
  TorusMesh { radius = 0.3, thickness = 0.035, steps = 32, rotation = { 90, 0, 0 } },
  CylinderMesh { radius = 0.035, height = 0.6, rotation = { 0, 0, 45 } },
  color = palette.stone_dark,
}

--- The bow that other spiders may wear on their backs.
hats.back_bow = bow(1.35, { color = palette.pink })

return hats
