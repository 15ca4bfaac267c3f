-- The web controller with its templates, markers and springs.
local palette = import "palettes/web"

local function glowing(color) return Material { color = color, glow = 0.9 } end
local plain, chain, fan = glowing "#ffffff", glowing "#4fd8ff", glowing "#ffc933"

-- Disabled, it only tells the aim to snap onto the piece; running, it would move the piece off its layer.
local snaps = MovableObject { enabled = false }

local joint = object "WebJoint" {
  active = false,
  WebJoint { rb = ref "Knot", meshRenderer = ref "Knot", colorPalette = palette },
  object "Knot" {
    layer = "WebJoint", tag = "Web", snaps,
    Rigidbody { mass = 0.12, drag = 1.6, angularDrag = 4 },
    SphereCollider { radius = 0.45 }, -- Larger than it looks, so that it is hit before the threads that meet in it.
    MeshRenderer { mesh = SphereMesh { radius = 0.27, detail = 2 } },
  },
}

local thread = object "WebThread" {
  active = false,
  WebThread { meshRenderer = ref "Silk", capsuleCollider = ref "Footing", colorPalette = palette },
  object "Silk" {
    rotation = { 90, 0, 0 },
    MeshRenderer { mesh = LatheMesh { { 0.15, -1 }, { 0.15, 1 }, sides = 6 } },
  },
  object "Footing" {
    layer = "WebThread", tag = "Web", snaps,
    CapsuleCollider { radius = 0.25, axis = "Z", friction = 1.5 },
    EnvironmentMaterial { mat = "Web" },
  },
}

local function sound(name, event) return object(name) { SoundEmitter { event = "event:/game/web/" .. event } } end

local target = object "WebTarget" {
  active = false,
  Rigidbody { isKinematic = true }, -- The fixed end of a swing.
  WebTarget {
    buildThreadSound = ref "Build", attachAnchorSound = ref "Attach",
    deleteThreadSound = ref "Delete", cantBuildSound = ref "Refuse",
  },
  sound("Build", "build_thread"), sound("Attach", "attach_anchor"),
  sound("Delete", "delete_thread"), sound("Refuse", "cant_build"),
}

local bead = SphereMesh { radius = 0.5, detail = 3 }
local ringed_bead = MergedMesh {
  bead, TorusMesh { radius = 0.95, thickness = 0.09 }, TorusMesh { radius = 0.95, thickness = 0.09, rotation = { 90, 0, 0 } },
}

return object "WebController" {
  WebController {
    whatCanBeWebbed = { "Default", "Ground", "Door", "Movable", "WebbedObject" },
    whatIsWeb = "WebThread", whatIsWebJoint = "WebJoint",
    raycastMaxRadius = 1.2, rayCastStepAmount = 3, midAirAimingRaycastRadiusFactor = 3, webJointFavorDistance = 1.5,
    minBuildDistance = 2, webTargetSize = { 0.25, 0.55, 0.85, 1.1 },

    -- A swing web shortens by a quarter: its tug gives the swing its speed, and lifts the arc clear of the ground.
    springUpwards = 24, damperUpwards = 3, springDownwards = 12, damperDownwards = 2, swingThreshold = 0,
    minDistancePercentage = 0, maxDistancePercentage = 0.74,
    springWeb = 22, damperWeb = 5,
    minDistancePercentageMovableObject = 0, maxDistancePercentageMovableObject = 0.55, maxPullSpeed = 30,
    minDistancePercentageWeb = 0, maxDistancePercentageWeb = 0.8,

    webJointPrefab = ref "Templates/WebJoint", webThread = ref "Templates/WebThread",
    webTargetPrefab = ref "Templates/WebTarget", webAnchorPrefab = ref "Templates/WebAnchor",
    webContainer = ref "Threads", webJointContainer = ref "Joints",
    wardrobeWebContainer = ref "WardrobeThreads", wardrobeJointContainer = ref "WardrobeJoints",
    webTargetGfx = ref "TargetBead", webAnchorGfx = ref "AnchorBead",
    webLineRenderer = ref "SwingLine", webIndicationLineRenderer = ref "PreviewLine",
    webTargetDefaultMaterial = plain,
    webAnchorMovingAnchorMaterial = chain, webTargetMovingAnchorMaterial = chain,
    webAnchorFixedAnchorMaterial = fan, webTargetFixedAnchorMaterial = fan,
    mobileShootWebInputAction = "Player/ShootWeb", mobileQuickBuildInputAction = "Player/QuickBuild",
    attachMovingAnchorInputAction = "Player/MovingAnchor", attachFixedAnchorInputAction = "Player/FixedAnchor",
    deleteWebInputAction = "Player/DeleteWeb",
  },
  object "Templates" { joint, thread, target, object "WebAnchor" { active = false } },
  object "Threads" {}, object "Joints" {}, object "WardrobeThreads" {}, object "WardrobeJoints" {},
  object "TargetBead" { MeshRenderer { mesh = bead, castShadows = false } },
  object "AnchorBead" { MeshRenderer { mesh = ringed_bead, castShadows = false } },
  object "SwingLine" { LineRenderer { width = 0.13 } },
  object "PreviewLine" { LineRenderer { width = 0.1, color = "#ffffff90" } },
}
