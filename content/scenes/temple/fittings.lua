-- What recurs all over the island.
local nature, pickups, effects = import "prefabs/nature", import "prefabs/pickups", import "prefabs/effects"
local temple, relics, sprites = import "models/temple", import "models/relics", import "models/sprites"
local palette, overhead, quests = import "models/palette", import "prefabs/characters/overhead", import "scenes/temple/quests"

local fittings = {}

fittings.shiny = Material { gloss = 0.3, rim = 0.4 }
fittings.radiant = Material { gloss = 0.4, rim = 0.9, glow = 0.75 }

function fittings.solid(mesh) return { layer = "Ground", MeshCollider { mesh = mesh }, EnvironmentMaterial { mat = "Stone" } } end

fittings.flame = prefab(function()
  return { ParticleSystem {
    playOnEnable = true, looping = true, rate = 11, extent = 0.7, lifetime = { 0.6, 1 }, speed = { 1.5, 3 }, spread = 8, size = { 2, 3.2 },
    sizeOverLife = { 0.4, 1, 0.7, 0 }, alphaOverLife = { 1 }, texture = sprites.flame, colors = { "#ffffff", "#ffd9b0" },
  } }
end)

fittings.brazier = nature.prop("Stone", function() return { mesh = temple.brazier }, fittings.flame "Flame" { at = { 0, 7, 0 } } end, fittings.shiny)
fittings.statue = nature.prop("Stone", function() return relics.statue end, Material { shader = "mossy" })

local function trimming(mesh) return { layer = "Decoration", MeshRenderer { mesh = mesh, castShadows = false } } end

fittings.ivy = prefab(function(o) return trimming(relics.ivy(o.seed or 1)) end)
fittings.garland = prefab(function(o) return trimming(relics.garland(o.length)) end)
fittings.mosaic = prefab(function(o) return trimming(temple.mosaic(o.radius, o.color or temple.TILE)) end)

--- A pin that shows while an entry of a quest is to be done.
fittings.pin = prefab(function(o) return { overhead.markers { { quest = o.quest, entry = o.entry, icon = o.icon } } } end)

fittings.fallen_star = prefab(function()
  return {
    pickups.collectible "Star" {
      name = "Fallen star", shape = "star", color = palette.yellow,
      on_collect = { call(ref "Pin", "SetActive", false), quests.note(quests.STARS, "Add('Temple.Stars', 1)") },
    },
    fittings.pin "Pin" { at = { 0, 3, 0 }, quest = quests.STARS, entry = 1 },
  }
end)

fittings.chime = effects.sound("Chime", "puzzle/solved")

return fittings
