-- Things that tumble, and a weight on a spring.
local nature, palette, trees = import "prefabs/nature", import "models/palette", import "models/trees"

local shiny = Material { gloss = 0.2 }
local berry = MergedMesh {
  SphereMesh { radius = 1.2, color = "#4f5fd0", top = palette.blue },
  LatheMesh { { 0.3, 1.05 }, { 0.5, 1.4 }, { 0, 1.2 }, ribs = 5, ribDepth = 0.4, color = "#39408f" },
}
local acorn = MergedMesh { trees.acorn().mesh, at = { 0, -1.5, 0 } }

return object "Props" {
  at = { 12, 0, 14 },
  nature.rock "Boulder" { at = { 0, 0, 0 }, scale = 0.6, seed = 4 },
  each(3, function(i)
    return object("Berry" .. i) {
      at = { i * 0.7 - 1.2, 5 + i * 3, 0.5 - i * 0.4 }, layer = "Movable",
      MeshRenderer { mesh = berry, material = shiny }, SphereCollider { radius = 1.2, bounciness = 0.35 },
      Rigidbody { mass = 0.5, drag = 0.4, angularDrag = 2.5 },
    }
  end),
  object "Acorn" {
    at = { 1, 18, 1 }, rotation = { 50, 0, 30 }, layer = "Movable",
    MeshRenderer { mesh = acorn, material = shiny }, CapsuleCollider { radius = 1.1, height = 3 },
    Rigidbody { mass = 1, drag = 0.4, angularDrag = 2.5 },
  },
  nature.bluebell "Bluebell" { at = { 8, 0, -3 } },
  object "Thread" { at = { 8, 11, 4.5 }, LineRenderer { through = { ref ".", ref "Weight/Hook" }, width = 0.14 } },
  object "Weight" {
    at = { 8, 7, 4.5 }, layer = "Movable",
    MeshRenderer { mesh = acorn, material = shiny }, CapsuleCollider { radius = 1.1, height = 3 },
    Rigidbody { mass = 1 },
    object "Hook" { at = { 0, 1.7, 0 } },
    SpringJoint { anchor = { 0, 1.7, 0 }, connectedAnchor = { 20, 11, 18.5 }, spring = 9, damper = 0.15, maxDistance = 2 },
  },
}
