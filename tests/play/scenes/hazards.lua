-- A ledge over nothing, with a pond to its right and embers to its left.
local level, island = import "prefabs/level", import "prefabs/island"

local function slab(name, x, width, extra)
  return object(name) { at = { x, 1, 0 }, layer = "Ground", BoxCollider { size = { width, 2, 16 } }, extra }
end

local function checkpoint(name, z)
  return object(name) {
    at = { 0, 3, z }, layer = "Trigger",
    Checkpoint {}, SphereCollider { radius = 1, isTrigger = true }, MeshRenderer { mesh = SphereMesh {} },
  }
end

return {
  level { start = { 0, 2, 0 } },
  slab("Ledge", 0, 16),
  slab("Embers", -14, 12, InstantKillSurface { respawnPosition = ref "Safe spot" }),
  object "Safe spot" { at = { 3, 2, 3 } },
  island.pond "Pond" { at = { 38, 1.5, 0 }, size = { 60, 60 }, depth = 300 },
  object "Checkpoints" {
    CheckpointController { checkpointContainer = ref ".", checkpointSound = ref "." },
    SoundEmitter { event = "event:/game/general/checkpoint" },
    checkpoint("First", 0), checkpoint("Second", -5),
  },
}
