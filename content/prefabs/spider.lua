-- Every spider of the game:
--
--   spider.walker "Player" { player = true }
--   spider.walker "Mo" { size = 0.5, outfit = { body = "teal", hat = "Top hat" }, movement = { playerInteraction = "LookAt" } }
--
-- Size one with `size`, not `scale`: its probes must shrink with it. `movement` overrides fields of its
-- BodyMovement. It walks on everything but the "Movable" layer, which it pushes.
local model, emotes = import "models/spider", import "emotes/kit"

local spider = {}

local BODY_HEIGHT = 0.72
local GROUND = { "Default", "Ground", "WebbedObject", "WebThread", "Wardrobe" }

local function fans(size)
  local function fan(fields)
    for _, length in ipairs { "radius", "verticalOffset", "rayLength", "sphereRadius" } do
      fields[length] = fields[length] * size
    end
    return fields
  end
  return {
    -- Down and outward: the ground underfoot.
    fan { numberOfRays = 8, radius = 0.3, verticalOffset = 1, fanAngle = 315, verticalAngle = -70, rayLength = 2.2, sphereRadius = 0.25 },
    -- From outside inward: the far side of an edge, and the flanks of a twig.
    fan { numberOfRays = 8, radius = 1.3, verticalOffset = 0.8, fanAngle = 315, verticalAngle = -125, rayLength = 2.4, sphereRadius = 0.25 },
    -- Ahead: the next wall. With fewer or shorter rays a sprint jams in inner corners.
    fan { numberOfRays = 5, followDirection = true, radius = 0.1, verticalOffset = 0.9, fanAngle = 60, rayLength = 1.8, sphereRadius = 0.3 },
  }
end

local function walking(size)
  return {
    whatIsGroundDefault = GROUND,
    whatIsGroundWaterWalking = merge(GROUND, { "WaterSurface" }),
    rayConfigurationFans = fans(size),
    movementSpeed = 7, movementBoostFactor = 1.6, movementStopTime = 0.3,
    verticalSpeed = size, -- The pull is measured in the spider's own lengths.
    rootVerticalOffsetDefault = BODY_HEIGHT, rootVerticalOffsetWeb = 0.6, verticalSmoothness = 6,
    rotationSpeed = 480, rotationSmoothness = 3, angelDiffThreshold = 30, angleDiffFactor = 0.02,
    lookAtFactor = 0.6, lookAtTolerance = 0.6, lookAtDistance = 12,
    minFollowDistance = 2 + 2 * size, waitForMeActivateDistance = 22, waitForMeDeactivateDistance = 8,
    drunkAmplitude = 0.6, drunkPeriod = 0.8, drunkAngle = 40,
    respawnInterval = 1, minRespawnHeight = 1,
  }
end

-- A jump rises 4 units and takes a second: 8 units far at a walk, 12 at a sprint.
local function jumping(size)
  return {
    forceMagnitude = 760, jumpAngle = 90, aimJumpUpwardsFactor = 0.6, jumpDelay = 0.2, jumpStuckTime = 1.5,
    jumpCheckOffset = BODY_HEIGHT * size, jumpCheckRadius = 0.3 * size, jumpCheckDistance = 0.9 * size,
    aerialControlSpeedForwardBackwards = 18, aerialControlSpeedLeftRight = 18, aerialAccelerationThreshold = 8,
    jumpingRotationSmoothness = 14, landingRotationSmoothness = 2.5, pitchAngle = 12,
    landingTriggerOffset = 0.55 * size, landingTriggerRadius = 0.85 * size,
    landingTriggerOffsetArachnophobia = 0.7 * size, landingTriggerRadiusArachnophobia = 0.9 * size,
    landingTime = 0.08,
    landingForceMultiplier = 0.3, opposingJumpingForceMultiplier = 3,
  }
end

local function sound(name, event)
  return object(name) { SoundEmitter { event = "event:/character/spider/" .. event } }
end

local function opposing(leg, legs)
  local others = {}
  for _, other in ipairs(legs) do
    if other.group ~= leg.group then table.insert(others, ref("Leg" .. other.name)) end
  end
  return others
end

local function leg_rig(leg, legs, size)
  local name, LEAN = leg.name, 10
  return {
    -- It leans toward the body, so that its probe starts clear of a wall that the foot is close to.
    object("Leg" .. name) {
      at = leg.foot, rotation = { -LEAN * leg.out.z, 0, LEAN * leg.out.x },
      LegController {
        target = ref("Foot" .. name), targetLocal = ref("Foothold" .. name), targetJump = ref("AirPose" .. name),
        center = ref("Center" .. name), opposingLegs = opposing(leg, legs),
        startingOffset = { 0, 0, (leg.group - 0.5) * 0.2 * size },
      },
    },
    -- Midway between the foot's places on open ground and on a thread, so that it can rest on either.
    object("Center" .. name) { at = leg.foot - vec(leg.side * 0.58, 0, 0) },
    object("Foothold" .. name) { at = leg.foot, DontDestroyMe {} },
    object("AirPose" .. name) {
      at = leg.foot * 1.12 + vec(0, 0.3, 0),
      LegTargetJump { radius = 0.3, minTime = 0.15, maxTime = 0.3 },
    },
  }
end

-- The two front feet, one of each group, make the sound of all eight.
local function foot(leg)
  return object("Foot" .. leg.name) {
    at = leg.foot, layer = "Feet",
    leg.name:find("1") and {
      SphereCollider { radius = 0.13, isTrigger = true },
      SoundEmitter { event = "event:/character/spider/step" },
      StepSoundTrigger { stepSound = ref "." },
    },
  }
end

local function water_senses(layer)
  return {
    object "WaterTrigger" {
      at = { 0, BODY_HEIGHT, 0 }, layer = layer,
      SphereCollider { radius = 0.2, isTrigger = true },
      WaterTrigger {},
    },
    object "WaterWalkingTrigger" {
      layer = layer,
      SphereCollider { radius = 0.3, isTrigger = true },
      WaterWalkingTrigger { waterWalkingEffect = ref "." },
      ParticleSystem {
        burst = 18, shape = "Ring", extent = { 1.2, 0, 1.2 }, spread = 35, speed = { 3, 6 }, gravity = 16,
        lifetime = { 0.4, 0.7 }, size = { 0.15, 0.3 }, colors = { "#ffffff", "#c8f4ff" },
      },
    },
  }
end

-- What only the player has.
local function player_parts()
  return {
    FollowerManager {},
    object "SpiderInteraction" {
      at = { 0, BODY_HEIGHT, 0 }, layer = "Player",
      SphereCollider { radius = 2, isTrigger = true },
      SpiderInteraction { interactionUpdateInterval = 0.1, cooldownTime = 0.5, interactInputAction = "Player/Interact" },
    },
  }
end

--- The body of a walker. Its `look` has `legs` and a `rig` for emotes, and either a `body` and the `ball` that
--- stands in for it in arachnophobia mode, or a `figure` that is always shown.
function spider.parts(options)
  local look = options.look or model.look(options.outfit or {})
  local size, is_player = options.size or 1, options.player or false
  local layer = is_player and "Player" or "Spider"
  return {
    scale = size, layer = layer, tag = is_player and "Player" or nil,
    Rigidbody { useGravity = false, freezeRotation = true },
    ShaderInteractor {},
    SphereCollider { radius = 0.45, center = { 0, 0.7, 0 }, friction = 0 },
    DontDestroyMe {},
    BodyMovement(merge(walking(size), jumping(size), {
      isPlayer = is_player, isWardrobeSpider = options.wardrobe or false,
      rb = ref ".", masterLegController = ref ".", emotes = ref ".", root = ref "Root", targetTransform = ref "TargetFrame",
      spiderCustomization = look.customization and ref ".",
      ballScaler = ref "BallScaler", ball = ref "Ball",
      moveInputAction = "Player/Move", jumpInputAction = "Player/Jump", sprintInputAction = "Player/Sprint",
      jumpSound = ref "JumpSound", jumpNotPossibleSound = ref "JumpNotPossibleSound", landingSound = ref "LandingSound",
      waterSplashSound = ref "WaterSplashSound", waitForMeSound = ref "WaitForMeSound",
    }, options.movement)),
    -- A foot lands stepDistance ahead, less what the body covers in the step: about 0.5 at a walk, and 0.5
    -- to 0.8 at a sprint, which takes half the time at 1.6 times the speed and spans only two or three
    -- physics steps. Both must stay within newTargetDistance of the leg's centre (0.82 ahead of it, 0.58
    -- beside it), or the foot is due again the moment it lands.
    MasterLegController {
      bodyMovement = ref ".",
      stepTime = 0.09, stepHeight = 0.42, stepDistance = 1.15, newTargetDistance = 1, tipHeight = 0.08,
      rayCastOriginUpOffset = 1.8, rayCastLength = 0.7 + 1.8 / math.min(size, 1), sphereCastRadius = 2.1,
    },

    emotes.parts(look.rig),
    look.customization,

    look.figure,
    object "Root" { at = { 0, BODY_HEIGHT, 0 }, look.body },
    object "BallScaler" { at = { 0, model.ball_radius, 0 }, look.ball or object "Ball" {} },
    object "TargetFrame" { DontDestroyMe {} },
    object "Feet" { each(look.legs, foot) },
    object "Legs" { each(look.legs, function(leg) return leg_rig(leg, look.legs, size) end) },
    water_senses(layer),
    is_player and player_parts(),
    sound("JumpSound", "jump"),
    sound("JumpNotPossibleSound", "jump_not_possible"),
    sound("LandingSound", "landing"),
    sound("WaterSplashSound", "water_splash"),
    sound("WaitForMeSound", "wait_for_me"),
  }
end

spider.walker = prefab(spider.parts)

--- A spider that only poses. `body`, `leg` and `joint` are materials; `feet` moves some of its feet, as in
--- `feet = { R1 = { 1, 1.6, 1.4 } }`.
spider.thumbnail = prefab(function(options)
  local parts, materials, feet = model.parts(), model.materials, options.feet or {}
  return {
    ThumbnailSpider {
      bodies = parts.bodies, legs = parts.legs, joints = parts.joints,
      bodyMaterial = options.body or materials.body,
      legMaterial = options.leg or materials.leg,
      jointMaterial = options.joint or materials.joint,
    },
    object "Root" { at = { 0, BODY_HEIGHT, 0 }, model.body() },
    each(model.legs, function(leg)
      local name = leg.name
      return object("Tip" .. name) {
        at = feet[name] or leg.foot,
        ThumbnailLegController {
          tipTarget = ref ".", targetLocal = ref("Foothold" .. name), target = ref("Foot" .. name), tipHeight = 0.08,
        },
        object("Foothold" .. name) {},
        object("Foot" .. name) {},
      }
    end),
  }
end)

return spider
