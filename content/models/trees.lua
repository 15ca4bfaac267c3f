local palette, dice, once = import "models/palette", import "lib/dice", import "lib/once"
local plants = import "models/plants"

local trees = {}

local barks = { palette.bark_dark, palette.bark, palette.bark }

local function roots(radius, count, seed)
  local roll = dice(seed)
  return MergedMesh(each(count, function(i)
    local reach = radius * roll(1.9, 2.5)
    return TubeMesh {
      { 0, radius * 1.1, radius * 0.45 }, { 0, radius * 0.28, radius * 1.15 }, { roll(-0.2, 0.2) * radius, -radius * 0.5, reach },
      radius = { radius * 0.42, radius * 0.4, radius * 0.16 }, rotation = i * 360 / count + roll(-15, 15),
      colors = { palette.bark, palette.bark_dark },
    }
  end))
end

--- The rings of a sawn face at height 0, facing up.
local function rings(radius, changes)
  local profile = { sides = 18 }
  for i, share in ipairs { 1, 0.72, 0.66, 0.4, 0.34 } do
    if i > 1 then profile[#profile + 1] = { radius * share, 0 } end
    profile[#profile + 1] = { radius * share, 0, i % 2 == 1 and palette.wood or palette.wood_ring }
  end
  profile[#profile + 1] = { 0, 0 }
  return LatheMesh(merge(profile, changes))
end

--- Its flat top is `height` high and 12 wide.
trees.stump = once(function(height)
  local bark = LatheMesh {
    { 7.2, -1.5, palette.bark_dark }, { 6.5, height * 0.3, palette.bark }, { 6.2, height - 0.5 }, { 5.95, height + 0.05 }, { 5.3, height - 0.05 },
    ribs = 11, ribDepth = 0.07,
  }
  return { mesh = MergedMesh { bark, rings(5.5, { at = { 0, height, 0 } }), MergedMesh { roots(5.6, 5, 2), scale = { 1, math.min(height / 10, 1), 1 } } } }
end)

--- Lies along z, 8 thick. The spider fits through a hollow one.
trees.log = once(function(length, hollow)
  local half, lying = length / 2, { rotation = { 90, 0, 0 }, at = { 0, 3.4, 0 } }
  local profile = { { 3.5, -half, palette.bark_dark }, ribs = 9 }
  for i = 0, 5 do profile[#profile + 1] = { 4 + 0.12 * (i % 2), (half - 0.3) * (i * 0.4 - 1), palette.bark } end
  profile[#profile + 1] = { 3.5, half, palette.bark_dark }
  local inside = hollow and LatheMesh {
    { 3.7, half, palette.wood }, { 3, half }, { 3, half, palette.wood_ring }, { 3, 0, palette.bark_dark },
    { 3, -half, palette.wood_ring }, { 3, -half, palette.wood }, { 3.7, -half }, sides = 18,
  } or MergedMesh { rings(3.7, { at = { 0, half, 0 } }), rings(3.7, { at = { 0, -half, 0 }, rotation = { 180, 0, 0 } }) }
  return { mesh = MergedMesh {
    LatheMesh(merge(profile, lying)), MergedMesh(merge({ inside }, lying)),
    TubeMesh { { 2.6, 5.6, half * 0.3 }, { 4.8, 8, half * 0.3 + 1 }, radius = { 1, 0.75 }, colors = { palette.bark, palette.bark, palette.wood } },
  } }
end)

--- A crooked branch from the origin to `to`, with a few leaves: a bridge. `arch` lifts its middle.
function trees.twig(to, radius, arch, seed)
  local roll, length = dice(seed), to:length()
  local knots = math.max(math.floor(length / 9), 2)
  local function point(share) return to * share + vec(0, arch * 4 * share * (1 - share), 0) end
  local path = each(knots + 1, function(i)
    local kink = (i > 1 and i <= knots) and radius * 0.55 or 0
    return point((i - 1) / knots) + vec(roll(-1, 1), roll(-0.5, 0.5), roll(-1, 1)) * kink
  end)
  local wood = TubeMesh(merge(path, { radius = { radius * 1.1, radius * 0.85 }, color = palette.bark, mottle = 0.14, bumpSize = 3, sides = 9 }))
  local heading = math.deg(math.atan(to.x, to.z))
  local sprigs = each(knots - 1, function(i)
    return MergedMesh {
      at = path[i + 1], rotation = heading + (i % 2 == 0 and 65 or -65), scale = radius,
      TubeMesh { { 0, -0.2, 0 }, { 0, 0.3, 2.4 }, radius = { 0.4, 0.16 }, sides = 5, color = palette.bark },
      plants.blade(3.6, 2, 0.9, 0.6, { at = { 0, 0.3, 2.3 } }),
    }
  end)
  return { mesh = MergedMesh(merge({ wood }, sprigs)), solid = wood }
end

--- A cloud of leaves: one big puff with smaller ones around it.
local function foliage(at, radius, shade, light, seed)
  local roll = dice(seed)
  local puffs = each(7, function(i)
    local turn, high = i * 2.4, i % 3 * 0.3 - 0.26
    local out = radius * (0.86 - high * high * 1.6)
    return SphereMesh {
      radius = radius * roll(0.36, 0.48), detail = 2, scale = { 1, 0.85, 1 },
      at = { math.sin(turn) * out, high * radius, math.cos(turn) * out },
    }
  end)
  return MergedMesh(merge(puffs, {
    SphereMesh { radius = radius * 0.92, detail = 3, scale = { 1, 0.78, 1 } }, at = at, color = shade, top = light,
  }))
end

--- A landmark 70 high, with limbs to walk on at about 32. Its crown goes from `shade` up to `light`.
trees.tree = once(function(shade, light, seed)
  local roll = dice(seed)
  local parts = {
    TubeMesh {
      { 0, -2, 0 }, { 1, 14, 0.5 }, { -1.2, 30, -0.5 }, { 0.5, 52, 0 }, radius = { 6.2, 4.7, 4.2, 3.6, 2.2 },
      ribs = 8, steps = 8, colors = barks,
    },
    roots(5.4, 5, seed),
    foliage({ 0, 58, 0 }, 17, shade, light, seed),
  }
  for i = 1, 5 do
    local fork, reach, top = roll(24, 33), roll(17, 23), roll(42, 50)
    parts[#parts + 1] = MergedMesh {
      rotation = i * 72 + roll(-12, 12),
      TubeMesh { { 0, fork, 0 }, { 1, fork + 4, reach * 0.6 }, { 0, top - 2, reach }, radius = { 2.3, 1.6, 1.1 }, steps = 6, color = palette.bark },
      foliage({ 0, top + 2, reach }, roll(10.5, 13), shade, light, seed + i),
    }
  end
  return { mesh = MergedMesh(parts) }
end)

--- 40 high, leaning along x.
trees.palm = once(function()
  local trunk = { sides = 10, bend = { 9, 0 } }
  for i = 0, 7 do
    local radius = 2.3 - i * 0.13
    trunk[#trunk + 1] = { radius * 0.82, i * 4.7 - 1, palette.bark }
    trunk[#trunk + 1] = { radius, i * 4.7 + 3.2, palette.wood_ring }
  end
  trunk[#trunk + 1] = { 0, 37 }
  local frond = { steps = 7, fold = -0.35, flat = 0.08, around = 5 }
  return { mesh = MergedMesh {
    LatheMesh(trunk),
    MergedMesh {
      at = { 8.8, 36, 0 }, rotation = { 0, 0, -12 },
      plants.blade(19, 6.5, 3, -4, frond),
      plants.blade(14, 5.5, 7.5, 4.5, merge(frond, { rotation = 36 })),
      SphereMesh { radius = 1.5, detail = 2, at = { 0, -1.2, 1.9 }, color = palette.bark_dark, around = 3 },
    },
  } }
end)

--- 3 high, standing on its tip at the origin.
trees.acorn = once(function()
  return { mesh = MergedMesh {
    LatheMesh { { 0, 0, palette.wood }, { 0.7, 0.4, "#e09a4c" }, { 1.1, 1.2 }, { 1.05, 2 }, smooth = 2, sides = 12 },
    LatheMesh { { 1, 1.7 }, { 1.28, 1.9 }, { 1.1, 2.45 }, { 0.2, 2.8 }, { 0.16, 3.25 }, { 0, 3.3 }, ribs = 8, sides = 16, color = palette.bark_dark },
  } }
end)

return trees
