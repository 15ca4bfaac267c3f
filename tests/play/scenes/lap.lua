-- A race of two low rings on a bare floor, to be walked through rather than swung through.
return {
  import "prefabs/level" { start = { 0, 2, 0 } },
  object "Floor" { at = { 0, 1.5, 0 }, layer = "Ground", BoxCollider { size = { 60, 1, 60 } } },
  import "prefabs/race" "Race" { respawn = { 0, 2, -4 }, rings = { { 0, 3, 6 }, { 0, 3, 20 } }, radius = 1.5 },
}
