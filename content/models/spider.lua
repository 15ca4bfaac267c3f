-- The spider's looks. Skin, legs and joints are white, and take their colours from their materials.
local colors, hats, hat_meshes = import "palettes/spider", import "palettes/hats", import "models/hats"
local model = {}

local UPPER, LOWER = 0.95, 1.3 -- Lengths of the two bones of a leg.
local INK = "#2b1d33"
local LEG_SHADE = "#efd9dc" -- Sets legs off against a body of their own colour.

model.materials = { body = colors.material.orange, leg = colors.material.orange, joint = colors.material.cream }
local eye_material = Material { gloss = 0.6 }

model.head = SphereMesh { radius = 0.5, detail = 5, scale = { 1.08, 0.9, 1 } }

local smile = TubeMesh {
  { -0.17, -0.1, 0.465 }, { -0.09, -0.175, 0.455 }, { 0, -0.195, 0.452 }, { 0.09, -0.175, 0.455 }, { 0.17, -0.1, 0.465 },
  radius = { 0.014, 0.026, 0.014 }, sides = 6, color = INK,
}
local open_mouth = MergedMesh {
  SphereMesh { radius = 0.13, detail = 3, scale = { 1.15, 1, 0.35 }, color = INK },
  SphereMesh { radius = 0.08, detail = 2, scale = { 1.1, 0.7, 0.4 }, at = { 0, -0.055, 0.02 }, color = "#ff7a8a" },
}
local cheeks = SphereMesh {
  radius = 0.095, detail = 2, scale = { 1, 0.7, 0.3 }, rotation = { 14, 40, 0 }, at = { 0.335, -0.1, 0.36 },
  color = "#ff7a8a", mirror = true,
}

local function feature(mesh) return MeshRenderer { mesh = mesh, castShadows = false } end

--- Cheeks, and the two mouths that emotes switch between.
function model.face()
  return object "Face" {
    feature(cheeks),
    object "Smile" { feature(smile) },
    object "OpenMouth" { active = false, at = { 0, -0.15, 0.455 }, rotation = { 20, 0, 0 }, feature(open_mouth) },
  }
end

local ABDOMEN = 0.62 -- Its radius.
local abdomen = SphereMesh { radius = ABDOMEN, detail = 6 }

-- A spot on the abdomen, `tilt` degrees back from its top and `lean` degrees to the side.
local function spot(tilt, lean, radius)
  local rim = math.sqrt(ABDOMEN ^ 2 - radius ^ 2)
  local disc = LatheMesh {
    { radius * 1.05, rim - 0.02 }, { radius, rim + 0.012 }, { radius * 0.55, ABDOMEN * 0.7 + rim * 0.3 + 0.016 }, { 0, ABDOMEN + 0.016 },
    sides = 18,
  }
  return MergedMesh { disc, rotation = { -tilt, 0, lean }, mirror = lean ~= 0 }
end
local spots = MergedMesh { spot(18, 0, 0.2), spot(56, 0, 0.15), spot(86, 0, 0.1), spot(30, 42, 0.12), spot(-8, 36, 0.09) }

local thigh = TubeMesh { { 0, 0, 0 }, { 0, 0.05, UPPER / 2 }, { 0, 0, UPPER }, radius = { 0.105, 0.085 }, sides = 8, steps = 4 }
local shin = TubeMesh { { 0, 0, 0 }, { 0, 0.13, LOWER * 0.45 }, { 0, 0, LOWER }, radius = { 0.09, 0.09, 0.065 }, sides = 8, steps = 6 }
local knee = SphereMesh { radius = 0.12, detail = 3 }
local toe = SphereMesh { radius = 0.115, detail = 3, scale = { 1, 1, 1.15 } }

-- In the eye's own space, where the pupil roams within 0.25 of the centre.
local eyeball = SphereMesh { radius = 0.85, detail = 4, scale = { 1, 1.08, 0.62 } }
local pupil = MergedMesh {
  SphereMesh { radius = 0.47, detail = 3, scale = { 1, 1.08, 0.42 }, color = INK },
  SphereMesh { radius = 0.14, detail = 2, scale = { 1, 1, 0.5 }, at = { 0.15, 0.2, 0.15 }, glow = 1 },
}

local function eye(name, at, yaw)
  return object(name) {
    at = at, rotation = { -12, yaw, 0 }, scale = 0.29,
    MeshRenderer { mesh = eyeball, material = eye_material },
    GooglyEye { Eye = ref "Pupil", GravityMultiplier = 0.25, Speed = 0.7, Bounciness = 0.55 },
    object "Pupil" { at = { 0, 0, 0.42 }, MeshRenderer { mesh = pupil, material = eye_material, castShadows = false } },
  }
end

local function lid(arch)
  return TubeMesh {
    { -0.14, -arch / 2, -0.02 }, { -0.07, arch / 3, 0 }, { 0.07, arch / 3, 0 }, { 0.14, -arch / 2, -0.02 },
    radius = { 0.024, 0.04, 0.024 }, sides = 6, steps = 3, color = INK,
  }
end
local happy_lid, shut_lid = lid(0.12), lid(-0.09)

--- A pair of eyes, the right one at `at`, with the two ways that emotes close them.
function model.eyes(at)
  at = at or vec(0.235, 0.24, 0.33)
  local function lids(name, mesh)
    return object(name) {
      active = false,
      each({ -1, 1 }, function(side)
        return object "Lid" { at = { side * at.x, -0.07, at.z + 0.105 }, rotation = { -22, side * 26, 0 }, feature(mesh) }
      end),
    }
  end
  return object "Eyes" {
    at = { 0, at.y, 0 },
    object "OpenEyes" { eye("EyeL", { -at.x, 0, at.z }, -14), eye("EyeR", { at.x, 0, at.z }, 14) },
    lids("HappyEyes", happy_lid), lids("ShutEyes", shut_lid),
  }
end

--- The eight legs, "L1" (front left) to "R4": where each one's hip sits on the body, where its foot stands,
--- and which of the two alternating groups it steps with.
model.legs = {}
for row, degrees in ipairs { 46, 79, 112, 145 } do
  for _, side in ipairs { -1, 1 } do
    local out = vec(side * math.sin(math.rad(degrees)), 0, math.cos(math.rad(degrees)))
    table.insert(model.legs, {
      name = (side < 0 and "L" or "R") .. row,
      side = side,
      out = out,
      hip = vec(side * 0.42, -0.16, 0.36 - 0.15 * row),
      foot = out * 1.55 + vec(0, 0, 0.08),
      group = (row + (side < 0 and 0 or 1)) % 2,
    })
  end
end

local function limb(leg, materials)
  local name = leg.name
  return object("Hip" .. name) {
    at = leg.hip,
    MeshRenderer { mesh = thigh, material = materials.leg, color = LEG_SHADE },
    TwoBoneChain {
      middle = ref("Shin" .. name), tip = ref("Toe" .. name), target = ref("Foot" .. name),
      bend = { leg.side * 0.5, 1, -0.15 }, -- Up and out, clear of the eyes.
      stretch = 1.7,
    },
    object("Shin" .. name) {
      at = { 0, 0, UPPER },
      MeshRenderer { mesh = shin, material = materials.leg, color = LEG_SHADE },
      object("Knee" .. name) { MeshRenderer { mesh = knee, material = materials.joint } },
      object("Toe" .. name) { at = { 0, 0, LOWER }, MeshRenderer { mesh = toe, material = materials.joint } },
    },
  }
end

--- The body, for clips to animate by "Body", "Head" and "Abdomen". Its legs reach for objects named
--- "FootL1" to "FootR4", which whoever uses it provides.
function model.body(o)
  o = o or {}
  local materials = model.materials
  return object "Body" {
    object "Head" {
      at = { 0, o.baby and 0.2 or 0.04, 0.34 }, scale = o.baby and 1.45 or 1,
      MeshRenderer { mesh = model.head, material = materials.body },
      model.face(), model.eyes(), o.worn,
      object "HatMount" { at = { 0, 0.42, -0.07 }, rotation = { -4, 0, 0 }, scale = 1.25 },
    },
    object "Abdomen" {
      at = { 0, 0.16, -0.56 },
      MeshRenderer { mesh = abdomen, material = materials.body },
      object "Spots" { MeshRenderer { mesh = spots, material = materials.joint, castShadows = false } },
      object "BackBow" { active = false, at = { 0, 0.68, -0.12 }, rotation = { -20, 0, 10 }, MeshRenderer { mesh = hat_meshes.back_bow } },
    },
    each(model.legs, function(leg) return limb(leg, materials) end),
  }
end

local function per_leg(...)
  local refs = {}
  for _, prefix in ipairs { ... } do
    for _, leg in ipairs(model.legs) do table.insert(refs, ref(prefix .. leg.name)) end
  end
  return refs
end

--- References to the parts that share a colour, and to those of the face.
function model.parts()
  return {
    bodies = { ref "Head", ref "Abdomen" },
    legs = per_leg("Hip", "Shin"),
    joints = merge(per_leg("Knee", "Toe"), { ref "Spots" }),
    eyes = { ref "Eyes", ref "Face" },
  }
end

model.ball_radius = 0.75

-- Bands from pole to pole, as { last degree, colour }; the ball's shader swaps the colours for the spider's.
local function banded_ball(bands)
  local profile, from = {}, 0
  for _, band in ipairs(bands) do
    local rings = math.ceil((band[1] - from) / 12)
    for ring = 0, rings do
      local angle = math.rad(from + (band[1] - from) * ring / rings)
      table.insert(profile, { model.ball_radius * math.sin(angle), -model.ball_radius * math.cos(angle), band[2] })
    end
    from = band[1]
  end
  return LatheMesh { profile = profile, sides = 28, rotation = { 90, 0, 0 } }
end

local BODY, LEG, JOINT = "#ff0000", "#00ff00", "#0000ff"
local ball = banded_ball { { 22, JOINT }, { 62, BODY }, { 72, JOINT }, { 96, LEG }, { 106, JOINT }, { 180, BODY } }
local ball_material = Material { shader = "spider_ball" }

--- What stands in for the body in arachnophobia mode.
function model.ball()
  return object "Ball" {
    MeshRenderer { mesh = ball, material = ball_material },
    eye("BallEyeL", { -0.24, 0.2, 0.66 }, -16),
    eye("BallEyeR", { 0.24, 0.2, 0.66 }, 16),
    object "Balance" {
      HatBalance { upright = ref "BallScaler" },
      object "BallHatMount" { at = { 0, model.ball_radius - 0.04, 0 }, scale = 1.2 },
    },
  }
end

-- Where emotes find the raised head and the right front foot.
local rig = { head = vec(0, 1.1, 0.3), hand = model.legs[2].foot + vec(0, 0.08, 0), elbow = vec(0.5, 1, -0.15) }

local function customization(outfit)
  local hat = outfit.hat or "No hat"
  local hat_color, hat_trim = hats.colors_of(hat)
  local palette, index = colors.holding {
    body = outfit.body or "orange", leg = outfit.leg or outfit.body or "orange", joint = outfit.joint or "cream",
  }
  return SpiderCustomization(merge(model.parts(), {
    bodyMovement = ref ".", colorPalette = palette, hatPalette = hats.asset,
    hatContainers = { ref "HatMount", ref "BallHatMount" }, arachnophobiaMeshRenderer = ref "Ball",
    bow = ref "BackBow", bowChance = outfit.bow_chance,
    defaultBodyColorIndex = index.body, defaultLegColorIndex = index.leg, defaultJointColorIndex = index.joint,
    defaultHatIndex = hats.index[hat],
    defaultHatColor1Index = colors.index[outfit.hat_color or hat_color],
    defaultHatColor2Index = colors.index[outfit.hat_trim or hat_trim],
  }))
end

--- A look for `spider.walker`, in an `outfit`: `body`, `leg` and `joint` (any colour, or a name of palettes/spider),
--- a `hat` of palettes/hats with `hat_color` and `hat_trim` (names), and a `bow_chance`. With `o` it is the look of
--- a character, who sways, may be a `baby` and may have things `worn` on its head.
function model.look(outfit, o)
  return {
    legs = model.legs, rig = rig, top = (o and o.baby and 2.4 or 1.9) + (outfit.hat and 0.6 or 0),
    body = o and object "Sway" { model.body(o) } or model.body(),
    ball = model.ball(), customization = customization(outfit),
  }
end

return model
