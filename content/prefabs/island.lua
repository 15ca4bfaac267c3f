-- The ground, sea and sky of an island. The sea lies at the terrain's height 0.
local sprites = import "models/sprites"

local island = {}

local water, waterfall = Material { shader = "water" }, Material { shader = "waterfall" }
local grades = {
  waterMaterialDefault = water,
  waterMaterialLow = Material { shader = "water_low" },
  waterMaterialLowest = Material { shader = "water_lowest" },
  waterfallMaterialDefault = waterfall,
  waterfallMaterialLow = Material { shader = "waterfall_low" },
  waterfallMaterialLowest = Material { shader = "waterfall_lowest" },
}
local blades, grass_material = ComputeProgram { shader = "grass_blades" }, Material { shader = "grass" }

--- `GrassController` switches it on.
local function grass(name, turf, fields)
  local points = TurfMesh(turf)
  return object(name) {
    layer = "Decoration",
    MeshRenderer { mesh = points, enabled = false },
    GrassPainter { mesh = points, filter = ref "." },
    GrassComputeScript(merge({
      enabled = false, grassPainter = ref ".", sourceMesh = points, material = grass_material, computeShader = blades,
      bladeRadius = 0.45, bladeForwardAmount = 0.5, bottomWidth = 0.15, grassRandomHeight = 0.3,
      windStrength = 0.16, affectRadius = 3.6, affectStrength = 1.8,
      bottomTint = { 0.84, 0.9, 0.9 }, topTint = { 1.28, 1.17, 1.25 },
    }, fields)),
  }
end

local function water_body(mesh, size, depth)
  return {
    tag = "Water", layer = "Water",
    MeshRenderer { mesh = mesh, material = water, castShadows = false },
    WaterController(merge(grades, { waterMeshRenderers = { ref "." } })),
    BoxCollider { size = { size[1], depth, size[2] }, center = { 0, -depth / 2, 0 }, isTrigger = true },
    object "Surface" { layer = "WaterSurface", BoxCollider { size = { size[1], 1, size[2] }, center = { 0, -0.5, 0 } } },
  }
end

--- A sheet of water above the sea's level, `size` = { x, z }. Its edges should be buried in the banks.
island.pond = prefab(function(o)
  return water_body(PlaneMesh { size = o.size }, o.size, o.depth or 6)
end)

--- Pours from its origin along z and falls by `height`, landing `reach` further on.
island.waterfall = prefab(function(o)
  local height, width, reach = o.height or 20, o.width or 7, o.reach or 5
  local spray = { playOnEnable = true, looping = true, shape = "Box", extent = { width * 0.55, 0.1, 0.8 } }
  return {
    layer = "Decoration",
    MeshRenderer {
      material = waterfall, castShadows = false,
      mesh = RibbonMesh {
        { 0, 0.1, -(o.run or 6) }, { 0, 0.15, -1 }, { 0, -height * 0.08, reach * 0.4 }, { 0, -height * 0.45, reach * 0.8 }, { 0, -height - 0.5, reach },
        radius = { width * 0.42, width * 0.46, width * 0.58 }, steps = 16,
      },
    },
    WaterController(merge(grades, { waterfallMeshRenderers = { ref "." } })),
    object "Spray" {
      at = { 0, -height + 0.4, reach },
      SoundEmitter { event = "event:/ambience/waterfall", playOnEnable = true },
      ParticleSystem(merge(spray, {
        rate = 26, lifetime = { 0.7, 1.2 }, speed = { 2, 5 }, spread = 70, gravity = 4, size = { 1.8, 3.2 }, spin = { -50, 50 },
        sizeOverLife = { 0.5, 1, 0.9, 0.2 }, texture = sprites.puff, colors = { "#ffffff", "#e2f8ff" },
      })),
    },
    object "Ripples" {
      at = { 0, -height + 0.08, reach },
      ParticleSystem(merge(spray, {
        rate = 1.5, lifetime = 2.4, speed = 0, extent = { 1, 0, 0.5 }, size = width * 2.4, facing = "Up",
        sizeOverLife = { 0.35, 0.75, 1 }, alphaOverLife = { 0.7, 0.4, 0 }, texture = sprites.ring,
      })),
    },
  }
end)

--- Sun, sky, terrain and sea: `land` is a TerrainData, `environment` one of prefabs/environments, and
--- `bare` lists { x, z, radius } where no grass grows. It belongs after the scene's managers.
island.ground = prefab(function(o)
  local level = o.at and o.at[2] or 0
  return {
    object "Sun" { rotation = o.environment.sun, Environment(merge(o.environment.air, { seaLevel = level })), ProceduralSkyboxLightDirection {} },
    object "Ambience" {
      each(o.environment.sounds or {}, function(path) return SoundEmitter { event = path, playOnEnable = true } end),
    },
    object "Terrain" {
      layer = "Ground",
      TerrainCollider { terrain = o.land }, EnvironmentMaterial { mat = o.surface or "Grass" },
      object "Landscape" { layer = "Terrain", Terrain { data = o.land }, TerrainController {} },
    },
    object "Terrain Map" {
      RenderTerrainMap { layer = "Terrain", terrains = { ref "Landscape" } },
      object "Camera" { rotation = { 90, 0, 0 }, Camera { enabled = false, orthographic = true, lit = false, background = "Color" } },
    },
    object "Grass" {
      GrassController { grassListDefault = { ref "Default" }, grassListHigh = { ref "High" } },
      grass("Default", { terrain = o.land, bare = o.bare, spacing = 1.7, cover = 0.52 },
        { allowedBladesPerVertex = 5, allowedSegmentsPerBlade = 2, minFadeDistance = 34, maxFadeDistance = 54 }),
      grass("High", { terrain = o.land, bare = o.bare, spacing = 1.3, cover = 0.62 },
        { allowedBladesPerVertex = 6, allowedSegmentsPerBlade = 3, minFadeDistance = 50, maxFadeDistance = 85, bottomWidth = 0.13 }),
    },
    object "Sea" (water_body(PlaneMesh { size = 5000, divisions = 10 }, { 2000, 2000 }, 60)),
  }
end)

return island
