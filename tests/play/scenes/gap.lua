-- The workshop's web corner on bare ground.
return {
  import "prefabs/level" { start = { 30, 12.5, 30 } },
  object "Floor" { at = { 40, -1, 40 }, layer = "Ground", BoxCollider { size = { 200, 2, 200 } } },
  import "scenes/workshop/webs",
}
