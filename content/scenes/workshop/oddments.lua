-- A corner for the small components that no island needs. Its moving things rest until the player comes near.
local nature, spider, palette = import "prefabs/nature", import "prefabs/spider", import "models/palette"

local shiny = Material { gloss = 0.2 }
local function ball(radius, color) return MeshRenderer { mesh = SphereMesh { radius = radius, color = color }, material = shiny } end

-- Follows the player's stick, and clings to whatever it touches.
local marble = object "Marble" {
  at = { 6, 0.8, 4 }, layer = "Movable", ball(0.8, palette.pink),
  SphereCollider { radius = 0.8, friction = 0 }, Rigidbody { freezeRotation = true, drag = 1 },
  DynamicMovement {
    movementSpeed = 3, rotationSpeed = 120, jumpForce = 250, suctionForce = 30,
    moveInputAction = "Player/Move", jumpInputAction = "Player/Jump",
  },
}

-- Never gives up on the stump in its way.
local stubborn_berry = object "StubbornBerry" {
  at = { -8, 1, 0 }, layer = "Movable", ball(1, palette.blue),
  SphereCollider { radius = 1 }, Rigidbody {}, ConstantVelocity { constantVelocity = { 1, 0, 0 } },
}

-- Upside down, so that it hangs at its top stop.
local dewdrop = object "Dewdrop" {
  at = { 0, 7, 4 }, rotation = { 180, 0, 0 }, GooglyBody { body = ref "Drop", bounciness = 0.9 },
  object "Drop" { at = { 0, -1, 0 }, ball(0.5, "#c8f4ff") },
}

local bark, leaves = Material { color = "#9a6a44" }, Material { color = palette.leaf_light }

return {
  object "InputController" { InputController {} },
  object "Oddments" {
    at = { -66, 0, -72 }, SteamManager {}, SteamTest {}, JoystickTest {}, Waypoint { followTarget = ref "Pilot" },
    AutoDisable { disableDistance = 14, gameObjectsToDisable = { ref "Toys" } },
    object "Toys" { marble, stubborn_berry, dewdrop },
    nature.stump "Buffer" { height = 4, scale = 0.5, PropMarker {} },
    object "Post" {
      at = { 8, 1.5, -6 }, scale = 3, layer = "Ground",
      MeshRenderer { mesh = SphereMesh { radius = 0.7 }, material = bark }, MeshCollider {}, ResetMeshCollider {},
      TreeMaterialFixer { meshRenderer = ref ".", treeBarkMaterial = bark, treeLeavesMaterial = leaves },
      object "Bud" { at = { 0, 0.8, 0 }, UniformScale {}, MeshRenderer { mesh = SphereMesh { radius = 0.6 }, material = leaves } },
    },
    spider.walker "Pilot" {
      at = { 0, 2, 0 }, outfit = { body = "teal", hat = "Propeller cap" },
      object "Undercarriage" { at = { 0, 0.55, 0 }, layer = "Spider", SphereCollider { radius = 0.8, isTrigger = true }, LandingTrigger {} },
    },
  },
}
