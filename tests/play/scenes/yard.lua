-- A bare floor, 60 across with its top at height 2, with water to its east and nothing to its west.
return {
  import "prefabs/level" { start = { 0, 2, 0 } },
  object "Floor" { at = { 0, 1.5, 0 }, layer = "Ground", BoxCollider { size = { 60, 1, 60 } }, EnvironmentMaterial { mat = "Stone" } },
  import("prefabs/island").pond "Pond" { at = { 60, 0, 0 }, size = { 58, 60 }, depth = 4 },
  object "PondBed" { at = { 60, -4.5, 0 }, layer = "Ground", BoxCollider { size = { 58, 1, 60 } } },
}
