-- A bare floor with another spider in a corner.
return {
  import "prefabs/level" { start = { 0, 2, 0 } },
  object "Floor" { at = { 0, 1.5, 0 }, layer = "Ground", BoxCollider { size = { 60, 1, 60 } } },
  import("prefabs/spider").walker "Aunt Agathe" { at = { -20, 2, 20 } },
}
