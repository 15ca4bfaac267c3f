-- What islands are furnished with. Each stands on its origin and is placed with `at`, `rotation` and
-- `scale`; docs/rendering.md lists their sizes and options. `solid = false` leaves out the collider,
-- `moss = false` the moss, and `tint` multiplies the colours.
local palette, sprites = import "models/palette", import "models/sprites"
local mushrooms, plants, trees = import "models/mushrooms", import "models/plants", import "models/trees"
local stones, ruins = import "models/stones", import "models/ruins"

local nature = {}

local matte = Material {}
local shiny = Material { gloss = 0.14, rim = 0.4 }
local mossy = Material { shader = "mossy" }
local overgrown = Material { shader = "mossy", properties = { _MossCover = 0.55 } }
-- Plants tall enough to fill the picture thin away right before the camera, which passes through them. The
-- low ones keep the plain look, which the driver can skip early where something hides it.
local leafy = Material { shader = "foliage" }
local tall_swaying = Material { shader = "foliage", sway = 0.035 }
local swaying = Material { sway = 0.035 }
local glow = Material { shader = "glow" }

--- Makes a prefab of something to walk on. `model(options)` gives its { mesh =, solid = }, and perhaps
--- further components and children.
function nature.prop(surface, model, material)
  return prefab(function(options)
    local made, extras = model(options)
    local solid = options.solid ~= false
    return {
      layer = solid and "Ground" or "Decoration",
      MeshRenderer { mesh = made.mesh, material = options.moss ~= false and material or matte, color = options.tint },
      solid and { MeshCollider { mesh = made.solid or made.mesh }, EnvironmentMaterial { mat = surface } },
      extras,
    }
  end)
end
local prop = nature.prop

--- The same for something small that is walked through, and not drawn from further than `reach`.
local function decoration(reach, model, material)
  return prefab(function(options)
    return {
      layer = "Decoration",
      MeshRenderer {
        mesh = model(options).mesh, material = material or matte, color = options.tint,
        drawDistance = reach, castShadows = reach > 150,
      },
    }
  end)
end

local function halo(at, size, color)
  return object "Halo" {
    at = at,
    ParticleSystem {
      playOnEnable = true, looping = true, rate = 2, lifetime = 2, speed = 0, size = { size * 0.85, size },
      alphaOverLife = { 0, 0.25, 0 }, colors = { color }, texture = sprites.soft, material = glow,
    },
  }
end

nature.toadstool = prop("Grass", function(o) return mushrooms.toadstool(o.color or palette.red) end, shiny)
nature.parasol = prop("Grass", function(o) return mushrooms.parasol(o.color or palette.orange) end, shiny)
nature.bell_mushroom = prop("Grass", function(o) return mushrooms.bell(o.color or palette.violet, o.glow or 0) end, shiny)
nature.shelf_mushroom = prop("Wood", function(o) return mushrooms.shelf(o.color or palette.orange) end)
nature.small_mushrooms = decoration(110, function(o) return mushrooms.cluster(o.color or palette.red, o.glow or 0) end, shiny)

nature.daisy = prop("Grass", function(o) return plants.daisy(o.color or palette.white, o.heart) end, leafy)
nature.tulip = prop("Grass", function(o) return plants.tulip(o.color or palette.pink) end, leafy)
nature.bluebell = prop("Grass", function(o) return plants.bluebell(o.color or palette.blue, o.glow or 0) end, leafy)
nature.leaf = prop("Grass", function(o) return plants.leaf(o.color) end, leafy)
nature.clover = prop("Grass", function() return plants.clover() end)
nature.lily_pad = prop("Grass", function(o) return plants.lily_pad(o.flower) end)
nature.blossoms = decoration(75, function(o) return plants.blossoms(o.color or palette.white) end, swaying)
nature.sprigs = decoration(70, function(o) return plants.sprigs(o.seed or 1) end, swaying)
nature.tuft = decoration(190, function(o) return plants.tuft(o.seed or 1) end, tall_swaying)
nature.bush = decoration(260, function(o) return plants.bush(o.seed or 1) end, tall_swaying)
nature.reeds = decoration(260, function(o) return plants.reeds(o.seed or 1) end, tall_swaying)

nature.tree = prop("Wood", function(o) return trees.tree(o.shade or palette.leaf_dark, o.color or palette.leaf_light, o.seed or 1) end, mossy)
nature.palm = prop("Wood", function() return trees.palm() end)
nature.stump = prop("Wood", function(o) return trees.stump(o.height or 9) end)
nature.log = prop("Wood", function(o) return trees.log(o.length or 26, o.hollow or false) end, mossy)
nature.acorn = prop("Wood", function() return trees.acorn() end, shiny)
--- Reaches from its origin to the offset `to`.
nature.twig = prop("Wood", function(o)
  return trees.twig(vec(o.to.x or o.to[1], o.to.y or o.to[2], o.to.z or o.to[3]), o.radius or 1.1, o.arch or 1.5, o.seed or 1)
end)

nature.rock = prop("Stone", function(o) return stones.rock(o.seed or 1, o.sandy or false) end, overgrown)
nature.cliff = prop("Stone", function(o) return stones.cliff(o.height or 20, o.seed or 1, o.sandy or false) end)
nature.pebbles = decoration(80, function(o) return stones.pebbles(o.seed or 1, o.sandy or false) end)
nature.scallop = prop("Stone", function(o) return stones.scallop(o.color or palette.pink) end, shiny)
nature.conch = prop("Stone", function(o) return stones.conch(o.color or palette.orange) end, shiny)
nature.starfish = decoration(130, function(o) return stones.starfish(o.color or "#ff7a5c") end)

nature.block = prop("Stone", function(o)
  local size = o.size or { 6, 4, 6 }
  return ruins.block(size[1], size[2], size[3], o.seed or 1)
end, mossy)
nature.wall = prop("Stone", function(o) return ruins.wall(o.length or 21, o.height or 12, o.seed or 1) end, mossy)
nature.stairs = prop("Stone", function(o) return ruins.stairs(o.width or 12, o.steps or 4) end, mossy)
nature.column = prop("Stone", function(o) return ruins.column(o.height or 20, o.broken or false) end, mossy)
nature.arch = prop("Stone", function(o) return ruins.arch(o.span or 14, o.height or 12) end, mossy)
nature.paving = prop("Stone", function(o) return ruins.paving(o.size or 15, o.seed or 1) end)
nature.lantern = prop("Stone", function() return ruins.lantern(), halo({ 0, 5.6, 0 }, 11, "#ffb85c") end, mossy)

--- Specks that drift through a box of `size`: pollen, or with `glow = true`, fireflies.
nature.motes = prefab(function(o)
  local size = o.size or { 60, 14, 60 }
  return { ParticleSystem {
    playOnEnable = true, looping = true, rate = o.rate or 6, shape = "Box", extent = { size[1] / 2, size[2] / 2, size[3] / 2 },
    lifetime = { 5, 8 }, speed = { 0.1, 0.6 }, spread = 180, wander = 0.9, size = o.glow and { 0.7, 1.2 } or { 0.25, 0.45 },
    alphaOverLife = { 0, 1, 0.6, 1, 0 }, colors = { o.color or "#fff6c2" }, texture = sprites.soft, material = o.glow and glow or nil,
  } }
end)

return nature
