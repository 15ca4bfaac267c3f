-- The beach's own prefabs.
local nature, effects, palette = import "prefabs/nature", import "prefabs/effects", import "models/palette"
local seaside, sandcastle = import "models/seaside", import "models/sandcastle"
local prop = nature.prop

local things = { plastic = Material { gloss = 0.25, rim = 0.4 } }
local plastic, fluttering, bright = things.plastic, Material { sway = 0.02 }, Material { glow = 1 }

things.sand = prop("Grass", function(o) return { mesh = o.mesh, solid = o.collider } end)
things.tower = prop("Grass", function(o) return { mesh = sandcastle.tower(o.radius, o.height) } end)
things.turret = prop("Grass", function(o) return sandcastle.turret(o.radius, o.height) end)
things.sunshade = prop("Wood", function(o) return seaside.sunshade(o.color) end)
things.awning = prop("Grass", function(o) return seaside.awning(o.length, o.color) end)
things.towel = prop("Grass", function(o) return seaside.towel(o.color) end)
things.bucket = prop("Wood", function(o) return seaside.bucket(o.color) end)
things.spade = prop("Wood", function(o) return seaside.spade(o.color) end, plastic)
things.life_ring = prop("Wood", function() return seaside.life_ring() end, plastic)
things.pier = prop("Wood", function(o) return seaside.pier(o.length, o.drop) end)
things.lighthouse = prop("Stone", function() return seaside.lighthouse() end)
things.boat = prop("Wood", function() return seaside.boat() end)
things.buoy = prop("Wood", function(o) return { mesh = seaside.ball(o.radius, palette.red, palette.white) } end, plastic)

--- Something to walk through, which is not drawn from further than `reach`.
local function ornament(reach, mesh_of, material)
  return prefab(function(o) return { layer = "Decoration", MeshRenderer { mesh = mesh_of(o), material = material, drawDistance = reach } } end)
end

things.flag = ornament(300, function(o) return sandcastle.flag(o.color) end, fluttering)
things.bunting = ornament(170, function(o) return seaside.bunting(table.unpack(o.to)) end)
things.coral = ornament(110, function(o) return seaside.coral(o.color).mesh end)
things.shell = ornament(78, function(o) return import("models/stones").scallop(o.color).mesh end, plastic)

local scuttle = AnimationClip {
  loop = true,
  { member = "localPosition", { 0, { -2, 0, 0 } }, { 1, { 2, 0, 0 } }, { 3, { 2, 0, 0 } }, { 4, { -2, 0, 0 } }, { 5.4, { -2, 0, 0 } } },
  merge({ member = "localEulerAngles" }, each(28, function(i) return { (i - 1) * 0.2, { 0, 0, i % 2 * 8 - 4 } } end)),
}

-- Solid, so that the spider climbs onto it instead of into it, and rides it as it scuttles.
things.crab = prefab(function(o)
  return {
    object "Shell" {
      MeshRenderer { mesh = seaside.crab, material = plastic, drawDistance = 130 }, Rigidbody { isKinematic = true },
      MeshCollider { mesh = seaside.crab }, EnvironmentMaterial { mat = "Stone" },
      Animator { { name = "Scuttle", clip = scuttle }, speed = o.speed },
    },
  }
end)

local pulse = AnimationClip { loop = true, { member = "localScale", { 0, 1 }, { 0.5, 1.2 }, { 1, 1 } } }

local function sights_layer(color, rim, behind)
  return MergedMesh {
    color = color, rotation = { 90, 0, 0 }, at = { 0, 0, behind },
    TorusMesh { radius = 1, thickness = 0.08 + rim, sides = 6, steps = 32, scale = { 1, 0.1, 1 } },
    ExtrudedMesh {
      { 0, 1.2 - 2 * rim }, { 0.22 + 1.7 * rim, 1.55 + rim }, { -0.22 - 1.7 * rim, 1.55 + rim }, depth = 0.02, rotation = { 90, 0, 0 }, around = 4,
    },
  }
end

local sights = MergedMesh { sights_layer(palette.yellow, 0, 0), sights_layer("#6a3d1c", 0.04, 0.04) }

--- A golden ring round what a lesson wants aimed at. It is hidden until then.
things.target = prefab(function(o)
  return {
    active = false, layer = "Decoration", scale = o.radius, Billboard {},
    object "Ring" { MeshRenderer { mesh = sights, material = bright, castShadows = false }, Animator { { name = "Pulse", clip = pulse } } },
  }
end)

--- A volume that calls `on_enter` for the player, or for what has the tag `notices`.
things.zone = prefab(function(o)
  return {
    layer = "Trigger",
    o.radius and SphereCollider { radius = o.radius, isTrigger = true } or BoxCollider { size = o.size, isTrigger = true },
    TriggerListener { otherTag = o.notices, onEnter = o.on_enter, onExit = o.on_exit },
  }
end)

--- A place where Marina waits, facing whoever comes along z.
things.spot = prefab(function() return { rotation = 180 } end)

function things.confetti(name, at)
  return object(name) { at = at, effects.stars(palette.yellow, { burst = 30, speed = { 8, 16 }, colors = { palette.yellow, palette.pink, palette.teal } }) }
end

--- Tells the lessons of something that the player did.
function things.tell(event) return call("DialogueSystem.Run", ("Signal('Beach/%s')"):format(event)) end

return things
