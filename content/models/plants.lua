local palette, dice, once = import "models/palette", import "lib/dice", import "lib/once"

local plants = {}

local greens = { palette.leaf_dark, palette.leaf, palette.leaf_light }

--- A blade that leaves the origin along z, rises by `rise` and droops to `tip`.
local function blade(length, width, rise, tip, changes)
  return TubeMesh(merge({
    { 0, 0, 0 }, { 0, rise * 0.72, length * 0.28 }, { 0, rise, length * 0.64 }, { 0, tip, length },
    radius = { width * 0.08, width * 0.36, width * 0.5, width * 0.38, 0 },
    flat = 0.12, fold = 0.25, sides = 4, steps = 6, colors = greens,
  }, changes))
end
plants.blade = blade

local function stalk(top, radius)
  return TubeMesh {
    { 0, -1, 0 }, { -top[1] * 0.2, top[2] * 0.4, -top[3] * 0.3 }, { top[1] * 0.2, top[2] * 0.75, top[3] * 0.1 }, top,
    radius = { radius * 1.3, radius }, sides = 6, colors = { palette.leaf_dark, palette.stem, palette.leaf_light },
  }
end

local function foot_leaves(size, rise)
  return MergedMesh {
    blade(size, size * 0.4, rise, rise * 0.8, { rotation = 70 }),
    blade(size * 0.8, size * 0.34, rise * 1.2, rise * 1.1, { rotation = 235 }),
  }
end

--- 13 high, with a face 10 wide that can be stood on.
plants.daisy = once(function(color, heart)
  local place = { at = { 0.6, 12.5, 1.2 }, rotation = { 24, 20, 0 } }
  local petals = TubeMesh {
    { 0, 0, 0.8 }, { 0, 0.45, 3 }, { 0, 0.3, 5.2 }, radius = { 0.35, 0.7, 0.95, 1.05, 0.95, 0.5 }, flat = 0.2, fold = 0.12,
    sides = 4, steps = 5, glow = 0.2, color = color, colors = { "#f3dfc0", "#ffffff", "#ffffff" }, around = 11,
  }
  local cup = LatheMesh { { 0.35, -1.3 }, { 1.6, -0.1 }, sides = 8, color = palette.stem }
  local centre = LatheMesh { { 1.75, 0, palette.orange }, { 1.6, 0.6, heart or palette.yellow }, { 0.9, 1.05 }, { 0, 1.15 }, sides = 12 }
  local disc = LatheMesh { { 0, -1.2 }, { 1.6, -0.1 }, { 5, 0.1 }, { 5, 0.5 }, { 1.8, 0.6 }, { 0, 1.1 }, sides = 11 }
  local body = MergedMesh { stalk({ 0.55, 12.2, 1.1 }, 0.4), foot_leaves(6, 2.8) }
  return {
    mesh = MergedMesh { body, MergedMesh(merge({ petals, cup, centre }, place)) },
    solid = MergedMesh { body, MergedMesh(merge({ disc }, place)) },
  }
end)

--- 15 high.
plants.tulip = once(function(color)
  local function petals(out, turn)
    return MergedMesh { rotation = turn, TubeMesh {
      { 0, 0, 0 }, { 0, 0.9, out * 0.85 }, { 0, 2.8, out }, { 0, 4.8, out * 0.72 }, radius = { 0.4, 1.5, 1.75, 1.4, 0 },
      flat = 0.16, fold = 0.45, sides = 6, steps = 6, colors = { palette.yellow, color, color, color }, around = 3,
    } }
  end
  return { mesh = MergedMesh {
    stalk({ 0.8, 10.5, 0 }, 0.42), foot_leaves(4.5, 7),
    MergedMesh { petals(2.1, 0), petals(1.8, 60), at = { 0.75, 10.2, 0 }, rotation = { 0, 0, -8 } },
  } }
end)

--- An arch 14 high with bells hanging from it. `glow` from 0 to 1 makes lamps of them.
plants.bluebell = once(function(color, glow)
  local bell = LatheMesh {
    { 0, -1.2, palette.cream }, { 1.65, -2.7 }, { 1.65, -2.7, color }, { 1.15, -1.9 }, { 1.05, -0.8 }, { 0.6, -0.15 }, { 0, 0 },
    ribs = 6, sides = 12, ribDepth = 0.14, glow = glow,
  }
  return { mesh = MergedMesh {
    TubeMesh {
      { 0, -1, 0 }, { 0, 6, -0.5 }, { 0, 11.5, 0.6 }, { 0, 14, 4 }, { 0, 12.6, 7.5 }, radius = { 0.5, 0.2 },
      sides = 6, steps = 12, colors = greens,
    },
    foot_leaves(6, 3.5),
    MergedMesh { bell, at = { 0, 12.6, 7.4 }, rotation = { -18, 0, 0 }, scale = 0.9 },
    MergedMesh { bell, at = { 0.1, 13.8, 4.2 }, rotation = { 0, 0, 14 } },
    MergedMesh { bell, at = { -0.1, 12, 1.1 }, rotation = { -22, 0, -24 }, scale = 1.1 },
  } }
end)

--- Ankle-high flowers, to be strewn about.
plants.blossoms = once(function(color)
  local one = MergedMesh {
    TubeMesh { { 0, -2, 0 }, { 0, 0, 0 }, radius = 0.06, sides = 3, color = palette.leaf },
    LatheMesh { { 0, -0.25 }, { 0.68, 0.1 }, { 0, 0.08 }, ribs = 5, sides = 20, ribDepth = 0.5, color = color, glow = 0.6 },
    LatheMesh { { 0.22, 0.07 }, { 0, 0.24 }, sides = 6, color = palette.yellow },
  }
  return { mesh = MergedMesh {
    MergedMesh { one, at = { 0, 1.6, 0 }, rotation = { 18, 0, 0 } },
    MergedMesh { one, at = { 1.3, 1.1, 0.6 }, rotation = { 22, 100, 0 }, scale = 0.8 },
    MergedMesh { one, at = { -0.7, 0.9, -1.1 }, rotation = { 25, 220, 0 }, scale = 0.7 },
  } }
end)

local function rosette(count, seed, make)
  local roll = dice(seed)
  return MergedMesh(each(count, function(i) return MergedMesh { make(roll, i / count), rotation = i * 137.5 } end))
end

--- Tall grass, 8 high.
plants.tuft = once(function(seed)
  return { mesh = rosette(7, seed, function(roll, outer)
    local height, out = roll(7.5, 9.5) - 3.5 * outer, 1 + 3.5 * outer
    return TubeMesh {
      { 0, -0.5, 0.3 }, { 0, height * 0.6, 0.3 + out * 0.28 }, { 0, height, out },
      radius = { 0.34, 0.45, 0.33, 0 }, flat = 0.25, fold = 0.3, sides = 4, steps = 4, colors = greens,
    }
  end) }
end)

--- A few short blades, to be strewn over lawns.
plants.sprigs = once(function(seed)
  return { mesh = rosette(6, seed, function(roll, outer)
    local height, out = roll(1.5, 2.1) - 0.7 * outer, 0.3 + 0.9 * outer
    return TubeMesh {
      { 0, -0.1, 0.2 }, { 0, height * 0.55, 0.2 + out * 0.3 }, { 0, height, 0.2 + out },
      radius = { 0.14, 0.19, 0 }, flat = 0.4, sides = 3, steps = 2, colors = { palette.leaf, "#b9e468" }, glow = 0.25,
    }
  end) }
end)

--- A crown of broad leaves, 16 wide and 6 high.
plants.bush = once(function(seed)
  return { mesh = rosette(8, seed, function(roll, outer)
    local rise = 6.5 - 4 * outer
    return blade(4 + 4.5 * outer, roll(3.2, 4), rise, rise * (1.15 - 0.6 * outer))
  end) }
end)

--- One leaf on its stalk, as a ramp or platform: it reaches 16 along z and 7 up.
plants.leaf = once(function(color)
  local path = { { 0, 4.6, 3 }, { 0, 6.6, 7 }, { 0, 7, 11.5 }, { 0, 6, 16 } }
  local sheet = TubeMesh(merge(path, {
    radius = { 0.3, 3.3, 3.9, 3.3, 1.9, 0 }, flat = 0.07, fold = 0.16, sides = 8, steps = 10,
    colors = color and { color } or { palette.leaf, palette.leaf, palette.leaf_light },
  }))
  local stem = TubeMesh { { 0, -1, 0 }, { 0, 2.2, 0.9 }, { 0, 4.8, 3.3 }, radius = { 0.5, 0.3 }, sides = 6, color = palette.stem }
  local rib = TubeMesh(merge(path, { radius = { 0.34, 0.3, 0.05 }, sides = 4, steps = 10, at = { 0, 0.08, 0 }, color = palette.leaf_light }))
  return { mesh = MergedMesh { sheet, stem, rib }, solid = MergedMesh { sheet, stem } }
end)

--- Three hearts on a stalk, 5 high and 6 wide.
plants.clover = once(function()
  local heart = ExtrudedMesh {
    { 0, -0.3 }, { 1.75, 1.9 }, { 1.1, 3.3 }, { 0, 2.6 }, { -1.1, 3.3 }, { -1.75, 1.9 },
    smooth = 1, depth = 0.2, bevel = 0.1, color = palette.leaf_light, top = palette.leaf_dark,
    rotation = { 78, 0, 0 }, around = 3,
  }
  return { mesh = MergedMesh {
    TubeMesh { { 0, -0.5, 0 }, { -0.2, 2.2, 0 }, { 0.4, 4.6, 0 }, radius = 0.17, sides = 4, color = palette.stem },
    MergedMesh { heart, at = { 0.4, 4.6, 0 }, rotation = { 0, 0, -10 } },
  } }
end)

--- Cattails for a shore, 15 high.
plants.reeds = once(function(seed)
  return { mesh = MergedMesh {
    MergedMesh { plants.tuft(seed).mesh, scale = { 0.9, 1.2, 0.9 } },
    rosette(3, seed, function(roll, outer)
      local height = roll(13, 15) - 4 * outer
      return MergedMesh {
        rotation = { 4 + 9 * outer, 0, 0 },
        TubeMesh { { 0, -2, 0 }, { 0, height + 2.8, 0 }, radius = { 0.22, 0.08 }, sides = 4, color = palette.stem },
        CapsuleMesh { radius = 0.6, height = 3.6, at = { 0, height, 0 }, sides = 8, color = palette.bark_dark, top = palette.bark },
      }
    end),
  } }
end)

--- Floats at height 0, 10 wide. With a colour it carries a flower at its edge.
plants.lily_pad = once(function(flower)
  local outline = each(15, function(i)
    local turn = math.rad(12 + (i - 1) * 24)
    return { math.sin(turn) * 5, math.cos(turn) * 5 }
  end)
  local pad = ExtrudedMesh(merge(outline, { { 0, 1.6 }, depth = 0.5, bevel = 0.22, rotation = { 90, 0, 0 },
    color = palette.leaf, top = "#86cc52" }))
  local veins = TubeMesh { { 0, 0.24, -0.2 }, { 0, 0.24, -4.2 }, radius = { 0.14, 0.04 }, flat = 0.4, sides = 4, color = palette.leaf_light, around = 7 }
  local function petals(length, rise, turn)
    return blade(length, 1.4, rise * 0.6, rise, { colors = { palette.white, flower, flower }, steps = 4, rotation = turn, around = 6 })
  end
  local bloom = flower and MergedMesh {
    petals(2.6, 1, 0), petals(1.7, 2, 30), SphereMesh { radius = 0.5, detail = 1, at = { 0, 0.7, 0 }, color = palette.yellow },
    at = { 2.6, 0.25, -1.8 },
  }
  return { mesh = MergedMesh { pad, veins, bloom }, solid = pad }
end)

return plants
