-- The spider's looks. Skin, legs and joints are white, and take their colours from their materials.
local model = {}

local UPPER, LOWER = 0.95, 1.3 -- Lengths of the two bones of a leg.
local INK = "#2b1d33"

model.materials = {
  body = Material { color = "#ff8f3d" },
  leg = Material { color = "#ed6633" },
  joint = Material { color = "#fff2d6" },
}
local eye_material = Material { gloss = 0.6 }

local head = SphereMesh { radius = 0.5, detail = 5, scale = { 1.08, 0.9, 1 } }

local face = MergedMesh {
  TubeMesh {
    { -0.17, -0.1, 0.465 }, { -0.09, -0.175, 0.455 }, { 0, -0.195, 0.452 }, { 0.09, -0.175, 0.455 }, { 0.17, -0.1, 0.465 },
    radius = { 0.014, 0.026, 0.014 }, sides = 6, color = INK,
  },
  SphereMesh {
    radius = 0.095, detail = 2, scale = { 1, 0.7, 0.3 }, rotation = { 14, 40, 0 }, at = { 0.335, -0.1, 0.36 },
    color = "#ff7a8a", mirror = true,
  },
}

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

local function limb(leg)
  local name, materials = leg.name, model.materials
  return object("Hip" .. name) {
    at = leg.hip,
    MeshRenderer { mesh = thigh, material = materials.leg },
    TwoBoneChain {
      middle = ref("Shin" .. name), tip = ref("Toe" .. name), target = ref("Foot" .. name),
      bend = { leg.side * 0.5, 1, -0.15 }, -- Up and out, clear of the eyes.
      stretch = 1.7,
    },
    object("Shin" .. name) {
      at = { 0, 0, UPPER },
      MeshRenderer { mesh = shin, material = materials.leg },
      object("Knee" .. name) { MeshRenderer { mesh = knee, material = materials.joint } },
      object("Toe" .. name) { at = { 0, 0, LOWER }, MeshRenderer { mesh = toe, material = materials.joint } },
    },
  }
end

--- The body, for clips to animate by "Body", "Head" and "Abdomen". Its legs reach for objects named
--- "FootL1" to "FootR4", which whoever uses it provides.
function model.body()
  local materials = model.materials
  return object "Body" {
    object "Head" {
      at = { 0, 0.04, 0.34 },
      MeshRenderer { mesh = head, material = materials.body },
      object "Face" { MeshRenderer { mesh = face, castShadows = false } },
      eye("EyeL", { -0.235, 0.24, 0.33 }, -14),
      eye("EyeR", { 0.235, 0.24, 0.33 }, 14),
      object "HatMount" { at = { 0, 0.42, -0.06 }, rotation = { -8, 0, 0 } },
    },
    object "Abdomen" {
      at = { 0, 0.16, -0.56 },
      MeshRenderer { mesh = abdomen, material = materials.body },
      object "Spots" { MeshRenderer { mesh = spots, material = materials.joint, castShadows = false } },
    },
    each(model.legs, limb),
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
    eyes = { ref "EyeL", ref "EyeR", ref "Face" },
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
    object "BallHatMount" { at = { 0, model.ball_radius - 0.04, 0 } },
  }
end

return model
