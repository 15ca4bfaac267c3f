-- The lie of the land. The player lands in the south; a path leads to the green, and from there round the
-- Great Toadstool: east to the race, north to the pantry, west over the heights to the pond and the nursery.
local map = { environment = import("prefabs/environments").sunny_meadow, LAWN = 3, KNOLL = 8, HEIGHTS = 26, HEADLAND = 14 }

local function path(radius, ...) return { path = { ... }, radius = radius, wobble = 0.8 } end
local function level(x, z, radius) return { plateau = { x, z }, radius = radius, height = map.LAWN, edge = 10 } end

map.land = TerrainData(merge(map.environment.ground, {
  size = { 368, 352 },
  { plateau = { 0, 0 }, size = { 40, 30 }, radius = 112, height = 0.9, edge = 34, wobble = 9 },
  { plateau = { 0, 2 }, size = { 40, 30 }, radius = 98, height = map.LAWN, edge = 10, wobble = 6, bumps = 0.6 },
  { hill = { -66, -86 }, radius = 20, height = 5 },
  { hill = { 32, -92 }, radius = 24, height = 6 },
  { hill = { 46, 34 }, radius = 22, height = 5 },
  { hill = { 108, 10 }, radius = 22, height = 5 },
  { plateau = { 2, 22 }, radius = 18, height = map.KNOLL, edge = 22, wobble = 2 },
  level(0, -52, 22), level(-46, -58, 16), level(26, -10, 6), level(-30, -92, 11),

  { plateau = { { -18, 62 }, { -30, 82 }, { -50, 86 } }, radius = 9, height = map.LAWN, toHeight = map.HEIGHTS - 0.3, edge = 12 },
  { plateau = { -70, 74 }, radius = 22, height = map.HEIGHTS - 0.3, edge = 9, wobble = 2 },
  level(24, 78, 26),
  { pond = { -70, 12 }, radius = 24, height = -3.2, edge = 12, wobble = 3 },
  { pond = { -70, 32 }, radius = 9, height = -3.2, edge = 5 },
  { plateau = { -79, 18 }, radius = 4, height = 2.4, edge = 6 },

  { plateau = { { -76, -58 }, { -104, -62 } }, radius = 7, height = map.LAWN, toHeight = map.HEADLAND - 0.3, edge = 9 },
  { pond = { { -140, -90 }, { -138, -62 }, { -142, -34 } }, radius = 14, height = -5, edge = 8 },

  path(3.6, { 0, -122 }, { -3, -98 }, { 2, -78 }, { 0, -56 }),
  { path = { 0, -52 }, radius = 9.5, wobble = 1.5 },
  path(3, { 0, -52 }, { 8, -30 }, { 24, -12 }),
  { path = { 26, -10 }, radius = 8, wobble = 1 },
  path(2.4, { 8, -30 }, { 0, -10 }, { 2, 12 }),
  path(3, { 0, -52 }, { 28, -56 }, { 48, -68 }, { 54, -84 }, { 60, -94 }),
  path(2.6, { 40, -60 }, { 58, -34 }, { 62, 10 }, { 60, 50 }, { 40, 62 }, { 20, 60 }),
  path(2.6, { 54, 57 }, { 56, 74 }, { 63, 92 }, { 76, 100 }),
  { path = { 77, 100 }, radius = 8, wobble = 1 },
  { path = { 22, 68 }, radius = 12, wobble = 2 },
  path(2.8, { 20, 60 }, { -6, 56 }, { -20, 66 }, { -30, 84 }, { -50, 86 }, { -66, 72 }),
  path(3, { 0, -52 }, { -24, -54 }, { -46, -56 }, { -76, -58 }, { -102, -62 }),
  { path = { -46, -58 }, radius = 9, wobble = 1.5 },
  path(2, { -24, -54 }, { -26, -70 }, { -23, -81 }, { -14, -85 }, { -18, -89 }),
  path(2.6, { -22, -54 }, { -34, -34 }, { -50, -18 }),
  path(2.4, { -36, -32 }, { -30, 0 }, { -28, 34 }, { -14, 58 }),
  { patch = { 2, 22 }, radius = 26, wobble = 4 },
  { patch = { { 84, -50 }, { 86, 50 } }, radius = 15, wobble = 5 },
  { patch = { -52, -76 }, radius = 16, wobble = 4 },
  { patch = { 30, -92 }, radius = 14, wobble = 4 },
}))

--- The point on the ground at x and z, or `lift` above it.
function map.on(x, z, lift) return vec(x, map.land:HeightAt(x, z) + (lift or 0), z) end

--- { x, z, radius } of the places that are furnished by hand.
map.clearings = {
  { 0, -52, 30 }, { -46, -62, 22 }, { 2, 22, 16 }, { 26, -10, 13 }, { 24, 78, 36 }, { 72, -94, 22 }, { 76, 98, 18 },
  { -70, 60, 16 }, { -74, 80, 14 }, { -79, 18, 9 }, { -48, -18, 14 }, { -36, 18, 9 }, { -108, -62, 16 }, { 0, -104, 14 }, { -18, -100, 14 }, { 0, -86, 17 }, { 0, -14, 14 }, { 14, -28, 13 },
  { -30, -92, 17 }, { -40, -40, 11 },
}

--- { x, z, radius } of floors, where not even small things grow.
map.floors = {
  { -37, -94, 6 }, { -30, -92, 6 }, { -22, -90, 6 }, { -47, -65, 9 }, { -6.5, -45.5, 6 }, { 16, 96, 13 }, { 16, 68, 9 }, { 42, 91, 9 }, { 42, 100, 8 },
  { 42, 79, 5 }, { 26, -10, 7 }, { 26, 56, 8 }, { -59, 62, 7 }, { 40, 70, 6 },
}

--- A volume in which the music has another mood: 1 by the water, 2 up high, 3 in a quiet nook.
function map.mood(area, at, radius)
  return object "Mood" {
    at = at, layer = "Trigger", SphereCollider { radius = radius, isTrigger = true },
    TriggerListener { onEnter = call("MusicController.SetLevel1Area", area), onExit = call("MusicController.SetLevel1Area", 0) },
  }
end

return map
