-- Behind Ferdi's pantry: a spare crate that Ferdi lashed to a stake, for when the other one is lost, and a jug of
-- lemonade left in the sun so long that it has turned. A spider that walks through the spill goes wobbly for a while.
local props, village = import "prefabs/props", import "prefabs/village"
local map = import "scenes/meadow/map"

local TIPSY_SECONDS = 8

local spill = object "Spill" {
  at = { -20, 0, -4 },
  village.treat "Jug" { at = { 0, 0.9, 0 }, is = "lemonade", rotation = { 0, 40, 95 }, solid = false },
  object "Puddle" {
    at = { 2.4, 0.06, 1.6 }, layer = "Decoration",
    MeshRenderer { mesh = CylinderMesh { radius = 2.6, height = 0.08, sides = 20, scale = { 1.3, 1, 0.9 }, color = "#e9c24a" } },
  },
  object "Sip" {
    at = { 2.4, 0, 1.6 }, layer = "Trigger", SphereCollider { radius = 3, isTrigger = true },
    TriggerListener { otherTag = "Player", onEnter = call(ref "Tipsy", "Timeline.Play") },
    object "Tipsy" {
      Timeline {
        signals = {
          { at = 0, call(ref "Player", "BodyMovement.SetDrunk", true) },
          { at = TIPSY_SECONDS, call(ref "Player", "BodyMovement.SetDrunk", false) },
        },
      },
    },
  },
}

return object "Pantry Yard" {
  at = { 24, map.LAWN, 78 },
  props.tied_crate "Lashed Crate" { at = { -26, 1.5, -6 } },
  spill,
}
