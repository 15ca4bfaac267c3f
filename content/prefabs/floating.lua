-- Things that float. Place them just above the water: a float point measures from where it got wet.
local machines, palette, effects = import "models/machines", import "models/palette", import "prefabs/effects"

local floating = {}

local GRAVITY = 28

--- Makes the body of this `mass` float, with `wet` (all) of its float `points` about `draught` deep.
function floating.floats(o)
  return {
    FloatingObject {
      floaterContainer = ref "Floaters", waterSplashSound = ref "SplashSound",
      floatingPower = o.mass * GRAVITY / ((o.wet or #o.points) * o.draught),
      underWaterDrag = o.drag or 2.5, underWaterAngularDrag = 4,
    },
    object "Floaters" {
      each(o.points, function(point)
        return object "Floater" { at = point, layer = "Trigger", SphereCollider { radius = 0.05, isTrigger = true }, Floater {} }
      end),
    },
    effects.sound("SplashSound", "props/splash"),
  }
end

--- The four corners of a rectangle at height `y`.
function floating.corners(x, y, z) return { { x, y, z }, { -x, y, z }, { x, y, -z }, { -x, y, -z } } end

--- 8 by 10, with its origin on the water. A spider on board hauls it along by shooting a web at the shore.
--- `tether` keeps it within that distance of where it starts.
floating.raft = prefab(function(o)
  local MASS = 5
  return {
    object "Deck" {
      at = { 0, 0.85, 0 }, layer = "WebbedObject",
      MeshRenderer { mesh = machines.raft(o.color or palette.red) }, EnvironmentMaterial { mat = "Wood" },
      BoxCollider { size = { 8, 1.4, 10.2 }, friction = 0.3 },
      Rigidbody { mass = MASS, drag = 0.3, angularDrag = 1 },
      MovableObject { canBePushed = false, collisionSound = ref "Bump" },
      o.tether and SpringJoint { maxDistance = o.tether, spring = 20, damper = 4 },
      floating.floats { mass = MASS, points = floating.corners(3.8, -0.7, 4.8), draught = 0.38, drag = 1.3 },
      effects.sound("Bump", "props/wood_hit"),
      object "Wake" {
        at = { 0, -0.1, 0 },
        ParticleSystem {
          playOnEnable = true, looping = true, rate = 1, lifetime = 2.4, speed = 0, size = 19, facing = "Up",
          sizeOverLife = { 0.55, 0.82, 1 }, alphaOverLife = { 0, 0.3, 0.15, 0 }, texture = import("models/sprites").ring,
        },
      },
    },
  }
end)

return floating
