-- The lie of the island, and its colours. The temple's middle is at `centre`.
local dusk = import("prefabs/environments").temple_dusk

local SHORE, COURT = 2.5, 10

local terrain = TerrainData(merge(dusk.ground, {
  size = 400, cell = 2.5,
  { plateau = { 0, 10 }, size = { 90, 140 }, radius = 62, height = 0.9, edge = 30, wobble = 7 },
  { plateau = { { -50, -138 }, { 0, -122 } }, radius = 30, height = 0.9, edge = 26, wobble = 5 },
  { plateau = { { -46, -128 }, { 6, -116 } }, radius = 22, height = SHORE, edge = 8, wobble = 3, bumps = 0.3 },
  { plateau = { -72, -62 }, radius = 36, height = 6, edge = 12, wobble = 4, bumps = 0.5 },
  { plateau = { 0, 44 }, size = { 70, 70 }, radius = 56, height = COURT, edge = 9, wobble = 4 },
  { plateau = { 0, -58 }, size = { 36, 30 }, radius = 24, height = COURT, edge = 9, wobble = 2 },
  { plateau = { { -6, -120 }, { 0, -94 } }, radius = 7, height = SHORE, toHeight = COURT, edge = 7 },
  { plateau = { { -62, -66 }, { -38, -60 } }, radius = 8, height = 6, toHeight = COURT, edge = 8 },
  { plateau = { 0, -60 }, size = { 60, 50 }, radius = 6, height = COURT, edge = 4 },
  { hill = { -88, -36 }, radius = 26, height = 6 },
  { pond = { { 72, -62 }, { 104, -92 } }, radius = 20, height = -3, edge = 8, wobble = 2 },
  { path = { { -62, -162 }, { -52, -146 }, { -36, -130 }, { -14, -124 }, { -3, -110 }, { 0, -90 }, { 0, -44 } }, radius = 4, wobble = 0.7 },
  { path = { { -76, -70 }, { -58, -64 }, { -36, -60 }, { 0, -66 }, { 38, -64 } }, radius = 3, wobble = 0.8 },
  { path = { { 22, -64 }, { 36, -40 }, { 38, -12 } }, radius = 2.6, wobble = 0.8 },
  { path = { 0, -66 }, radius = 15, wobble = 1 },
  { patch = { -80, -56 }, radius = 26, wobble = 5 },
  { patch = { 60, -12 }, radius = 16, wobble = 4 },
}))

return {
  terrain = terrain, environment = dusk, COURT = COURT, centre = vec(0, COURT + 3, 44),
  on = function(x, z, above) return { x, terrain:HeightAt(x, z) + (above or 0), z } end,
}
