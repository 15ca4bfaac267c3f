-- The ant, the bee and the fly. They share the spider's head, so that hats and emotes fit them all, and have
-- two arms that reach for "FootL1" and "FootR1". Each is a function of its colour and of what its head wears,
-- and gives a look for `spider.walker`.
local spider, idle = import "models/spider", import "emotes/idle"
local insects = {}

local INK, CREAM = "#2b1d33", "#fff3d9"
local plain, shiny = Material {}, Material { gloss = 0.55 }
local gauze = Material { color = "#eef9ff", rim = 1, glow = 0.35 }

local function part(mesh, material) return MeshRenderer { mesh = mesh, material = material or plain } end

local function bone(length, radius)
  return TubeMesh { { 0, 0, 0 }, { 0, 0.04, length / 2 }, { 0, 0, length }, radius = radius, sides = 7, steps = 3 }
end

local function limb_meshes(upper, lower, tip)
  return {
    upper = upper, lower = lower, thigh = bone(upper, 0.065),
    shin = MergedMesh { SphereMesh { radius = 0.08, detail = 2 }, bone(lower, 0.058) },
    tip = tip,
  }
end
local arm = limb_meshes(0.52, 0.58, SphereMesh { radius = 0.14, detail = 3, color = CREAM })
local leg = limb_meshes(0.7, 0.95, SphereMesh { radius = 0.12, detail = 3, scale = { 1, 1, 1.2 }, color = CREAM })

local function limb(name, at, meshes, bend, material)
  return object("Hip" .. name) {
    at = at, part(meshes.thigh, material),
    TwoBoneChain { middle = ref("Shin" .. name), tip = ref("Toe" .. name), target = ref("Foot" .. name), bend = bend, stretch = 1.7 },
    object("Shin" .. name) {
      at = { 0, 0, meshes.upper }, part(meshes.shin, material),
      object("Toe" .. name) { at = { 0, 0, meshes.lower }, part(meshes.tip) },
    },
  }
end

local function sides(make) return { make(-1, "L"), make(1, "R") } end
local function mirrored(point, side) return vec(point.x * side, point.y, point.z) end

local four_legs = {}
for row, place in ipairs { { hip = -0.05, foot = vec(1, 0, 0.5) }, { hip = -0.3, foot = vec(1.05, 0, -0.95) } } do
  sides(function(side, letter)
    table.insert(four_legs, {
      name = letter .. row + 1, side = side, out = mirrored(place.foot, side):normalized(),
      hip = vec(side * 0.2, -0.1, place.hip), foot = mirrored(place.foot, side), group = (row + (side + 1) // 2) % 2,
    })
  end)
end

local function antennae(mesh, material, at)
  return sides(function(side, letter)
    return object("Antenna" .. letter) { at = mirrored(at, side), rotation = { 0, 0, -16 * side }, part(mesh, material) }
  end)
end

local function wings(mesh, at, sweep)
  return sides(function(side, letter)
    return object("WingRoot" .. letter) {
      at = mirrored(at, side), rotation = { sweep.x, sweep.y * side, sweep.z * side },
      object("Wing" .. letter) { MeshRenderer { mesh = mesh, material = gauze } },
    }
  end)
end

-- `build` gives the proportions and the parts; this puts them together.
local function insect(build, default_color, limb_color)
  local rig = { head = vec(0, build.height, 0) + build.head, hand = build.hand, elbow = vec(1, -0.5, -0.4), upright = true, idle = build.fidget }
  local idle_clips = { build.idle, idle.blink }
  return function(color, worn)
    local skin = Material { color = color or default_color, gloss = build.gloss }
    local limbs = Material { color = limb_color }
    local parts = build.parts(skin, limbs)
    local body = object "Body" {
      at = { 0, build.height, 0 },
      parts.body,
      object "Head" {
        at = build.head, scale = 1.12, part(spider.head, skin), spider.face(), parts.head,
        object "HatMount" { at = { 0, 0.42, -0.06 }, rotation = { -8, 0, 0 } },
        worn,
      },
      sides(function(side, letter)
        return limb(letter .. 1, mirrored(build.shoulder, side), arm, mirrored(rig.elbow, side), limbs)
      end),
      each(build.legs, function(one) return limb(one.name, one.hip, leg, { one.side * 0.6, 1, 0 }, limbs) end),
    }
    local hands = sides(function(side, letter) return object("Foot" .. letter .. 1) { at = mirrored(build.hand, side) } end)
    return { legs = build.legs, rig = rig, idle = idle_clips, figure = object "Sway" { body, hands }, top = rig.head.y + 1.1 }
  end
end

-- The ant: three beads in a row, elbowed feelers, and a pair of little pincers.
local ant_chest = MergedMesh {
  SphereMesh { radius = 0.3, detail = 4, scale = { 1, 1.3, 1 }, rotation = { 22, 0, 0 }, at = { 0, 0.28, 0.14 } },
  SphereMesh { radius = 0.28, detail = 4, scale = { 1, 0.9, 1.25 }, at = { 0, -0.06, -0.14 } },
  SphereMesh { radius = 0.14, detail = 3, at = { 0, 0, -0.54 }, color = "#c9a8a8" },
}
local ant_gaster = LatheMesh {
  { 0, 0 }, { 0.3, 0.1 }, { 0.5, 0.36 }, { 0.545, 0.56 }, { 0.545, 0.57, "#c9a8a8" }, { 0.54, 0.68, "#c9a8a8" }, { 0.54, 0.69, "#ffffff" },
  { 0.48, 0.88 }, { 0.475, 0.89, "#c9a8a8" }, { 0.42, 1, "#c9a8a8" }, { 0.415, 1.01, "#ffffff" }, { 0.22, 1.24 }, { 0, 1.4 },
  sides = 20, rotation = { -78, 0, 0 },
}
local ant_feeler = MergedMesh {
  TubeMesh { { 0, 0, 0 }, { 0, 0.3, -0.06 }, { 0, 0.58, -0.08 }, radius = 0.036, sides = 6, steps = 2 },
  TubeMesh { { 0, 0.58, -0.08 }, { 0, 0.72, 0.14 }, { 0, 0.72, 0.42 }, radius = { 0.036, 0.04, 0.085 }, sides = 6, steps = 4 },
}
local pincers = TubeMesh {
  { 0.27, -0.26, 0.28 }, { 0.26, -0.34, 0.46 }, { 0.12, -0.36, 0.56 }, radius = { 0.08, 0.065, 0.02 }, sides = 6, steps = 4, mirror = true,
}

insects.ant = insect({
  height = 0.85, head = vec(0, 0.98, 0.32), shoulder = vec(0.24, 0.38, 0.18), hand = vec(0.58, 0.82, 0.62),
  legs = four_legs, gloss = 0.45, idle = idle.ant,
  parts = function(skin, limbs)
    return {
      body = { part(ant_chest, skin), object "Abdomen" { at = { 0, 0, -0.6 }, part(ant_gaster, skin) } },
      head = { spider.eyes(), antennae(ant_feeler, limbs, vec(0.17, 0.38, 0.02)), object "Pincers" { part(pincers, limbs) } },
    }
  end,
}, "#e0533c", "#7a3037")

-- The bee: round, striped and fluffy, and always in the air.
local function striped(length, radius, stripes)
  local profile, STEPS = {}, 4
  for stripe = 0, stripes - 1 do
    for step = 0, STEPS do
      local angle = math.pi * (stripe + step / STEPS) / stripes
      table.insert(profile, { radius * math.sin(angle), length * (1 - math.cos(angle)) / 2, stripe % 2 == 0 and "#ffffff" or "#3d2f66" })
    end
  end
  return LatheMesh { profile = profile, sides = 22 }
end
local bee_belly = MergedMesh {
  striped(1.6, 0.68, 7),
  LatheMesh { { 0.13, 1.55 }, { 0.07, 1.75 }, { 0, 1.92 }, sides = 8, color = "#3d2f66" },
  rotation = { -112, 0, 0 },
}
local bee_ruff = MergedMesh {
  MergedMesh { SphereMesh { radius = 0.2, detail = 2, at = { 0, 0, 0.4 } }, around = 11 },
  rotation = { 52, 0, 0 }, at = { 0, 0.18, 0.16 }, color = CREAM,
}
local function dangling_leg(z, y)
  return MergedMesh {
    TubeMesh { { 0.24, y, z }, { 0.34, y - 0.24, z + 0.06 }, { 0.32, y - 0.46, z - 0.08 }, radius = 0.058, sides = 6, steps = 4, color = "#4a3340" },
    SphereMesh { radius = 0.11, detail = 2, at = { 0.32, y - 0.48, z - 0.08 }, color = CREAM },
    mirror = true,
  }
end
local bee_legs = MergedMesh { dangling_leg(-0.3, -0.62), dangling_leg(-0.72, -0.78) }
local bee_feeler = MergedMesh {
  TubeMesh { { 0, 0, 0 }, { 0, 0.28, 0 }, { 0, 0.5, 0.14 }, radius = 0.032, sides = 6, steps = 4 },
  SphereMesh { radius = 0.11, detail = 2, at = { 0, 0.54, 0.17 } },
}
local bee_wing = MergedMesh {
  SphereMesh { radius = 1, detail = 3, scale = { 0.36, 0.66, 0.035 }, at = { 0, 0.64, 0 } },
  SphereMesh { radius = 1, detail = 3, scale = { 0.22, 0.42, 0.035 }, at = { 0, 0.42, -0.3 }, color = "#cfe9ff" },
}

insects.bee = insect({
  height = 1.85, head = vec(0, 0.5, 0.46), shoulder = vec(0.36, -0.08, 0.2), hand = vec(0.5, 1.35, 0.72),
  legs = {}, idle = idle.bee,
  parts = function(skin, limbs)
    return {
      body = {
        part(bee_ruff),
        object "Abdomen" { at = { 0, 0.12, 0.22 }, part(bee_belly, skin) },
        object "Dangling" { part(bee_legs) },
        wings(bee_wing, vec(0.2, 0.42, -0.3), vec(-18, 15, -48)),
      },
      head = { spider.eyes(), antennae(bee_feeler, limbs, vec(0.17, 0.38, 0.02)) },
    }
  end,
}, "#ffcd2e", "#4a3340")

-- The fly: enormous red eyes, a trumpet for a nose, bristles, and hands that it can't stop rubbing.
local fly_chest = MergedMesh {
  SphereMesh { radius = 0.46, detail = 4, scale = { 1, 1, 1.05 }, at = { 0, 0.12, -0.05 } },
  MergedMesh(each({ -24, 0, 24 }, function(lean)
    return MergedMesh {
      TubeMesh { { 0, 0.42, 0 }, { 0, 0.62, -0.04 }, { 0, 0.76, -0.16 }, radius = { 0.03, 0.008 }, sides = 5, steps = 3, color = INK },
      rotation = { -32, 0, lean }, at = { 0, 0.12, -0.05 },
    }
  end)),
}
local fly_belly = LatheMesh {
  { 0, 0 }, { 0.34, 0.1 }, { 0.5, 0.36 }, { 0.5, 0.4, "#8fe8c0" }, { 0.49, 0.56, "#8fe8c0" }, { 0.48, 0.6, "#ffffff" },
  { 0.4, 0.78 }, { 0.38, 0.81, "#8fe8c0" }, { 0.2, 1, "#8fe8c0" }, { 0, 1.08, "#8fe8c0" }, sides = 20, rotation = { -100, 0, 0 },
}
local fly_globe = SphereMesh { radius = 0.41, detail = 4, scale = { 0.95, 1.1, 0.95 }, color = "#d92f4b", top = "#ff6f5e" }
local trumpet = MergedMesh {
  TubeMesh { { 0, 0, 0.42 }, { 0, 0.01, 0.62 }, { 0, -0.05, 0.78 }, radius = { 0.07, 0.055, 0.06 }, sides = 8, steps = 4 },
  TorusMesh { radius = 0.08, thickness = 0.045, rotation = { 112, 0, 0 }, at = { 0, -0.065, 0.81 } },
}
local fly_wing = MergedMesh {
  SphereMesh { radius = 1, detail = 3, scale = { 0.38, 0.9, 0.03 }, at = { 0, 0.86, 0 } },
  TubeMesh { { 0, 0.05, 0 }, { 0.03, 0.8, 0 }, { 0, 1.6, 0 }, radius = 0.04, sides = 5, steps = 2, color = "#a9cbe8" },
  TubeMesh { { 0, 0.3, 0 }, { 0.17, 0.8, 0 }, { 0.22, 1.35, 0 }, radius = 0.033, sides = 5, steps = 3, color = "#a9cbe8", mirror = true },
}

insects.fly = insect({
  height = 0.85, head = vec(0, 0.66, 0.46), shoulder = vec(0.34, 0.05, 0.22), hand = vec(0.13, 0.86, 1.02),
  legs = four_legs, gloss = 0.7, idle = idle.fly, fidget = idle.hand_rubbing,
  parts = function(skin, limbs)
    return {
      body = {
        part(fly_chest, skin),
        object "Abdomen" { at = { 0, 0.02, -0.34 }, part(fly_belly, skin) },
        wings(fly_wing, vec(0.16, 0.46, -0.2), vec(-48, -20, -34)),
      },
      head = {
        sides(function(side, letter) return object("Globe" .. letter) { at = { 0.37 * side, 0.34, 0.14 }, part(fly_globe, shiny) } end),
        spider.eyes(vec(0.39, 0.34, 0.43)),
        object "Trumpet" { part(trumpet, limbs) },
      },
    }
  end,
}, "#4f86b8", "#33365c")

return insects
