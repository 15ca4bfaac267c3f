-- What grows and lies about wherever nothing was built.
local nature, scatter, land = import "prefabs/nature", import "lib/scatter", import "scenes/temple/land"
local terrain, on = land.terrain, land.on

local function outdoors(x, z, margin)
  local across, along = math.abs(x), math.abs(z - land.centre.z)
  local wide, narrow = math.max(across, along) - margin, math.min(across, along) - margin
  return wide > 50 and (narrow > 28 or wide > 76) and not (across < 26 + margin and z < 0 and z > -42 - margin)
end

local function lawn(x, z) return outdoors(x, z, 1) and terrain:IsTurf(x, z) end

--- Away from the walls, and clear of the court and the ways.
local function wild(x, z)
  local in_court = math.abs(x) < 40 and z > -94 and z < -30
  for _, step in ipairs { { 0, 0 }, { 4, 0 }, { -4, 0 }, { 0, 4 }, { 0, -4 } } do
    if not terrain:IsTurf(x + step[1], z + step[2]) then return false end
  end
  return outdoors(x, z, 5) and not in_court
end

local taken = {
  { 20, -128, 16 }, { -43, -128, 8 }, { -86, -73, 14 }, { -68, -56, 6 }, { -21, -74, 8 }, { 2, -122, 14 },
  { -56, -150, 16 }, { -30, -120, 14 }, { 0, -100, 14 }, { -50, -64, 14 }, { -66, -66, 13 },
}
local function strewn(plan) return merge({ on = terrain, radius = 160, ground = wild, avoid = taken }, plan) end

return object "Greenery" {
  nature.tree "East Tree" { at = on(76, 0), rotation = 120, scale = 0.8, color = "#ffc2dc", shade = "#d96fb0", moss = false, LODController {} },
  scatter "Bells" (strewn {
    { nature.bell_mushroom, color = "#c08cff", glow = 0.6 }, { nature.bluebell, color = "#8fc0ff", glow = 0.7 },
    { nature.bell_mushroom, color = "#6fe0e8", glow = 0.6 }, { nature.tulip, color = "#ff9ec4" },
    count = 26, spacing = 17, scale = { 0.8, 1.3 }, tilt = 6,
  }),
  scatter "Bushes" (strewn { { nature.bush, tint = "#a8e0e8" }, { nature.bush, tint = "#c8d0ff" }, { nature.tuft, tint = "#a8e8f0" }, count = 44, spacing = 8, scale = { 0.8, 1.4 } }),
  scatter "Rubble" (strewn { { nature.column, height = 7, broken = true }, nature.block, nature.rock, count = 14, spacing = 26, tilt = 10, sink = 0.8 }),
  scatter "Glowcaps" (strewn {
    { nature.small_mushrooms, color = "#6fe0e8", glow = 0.6 }, { nature.blossoms, color = "#ffc2dc" }, nature.blossoms,
    ground = lawn, count = 120, spacing = 5,
  }),
  scatter "Sprigs" (strewn { { nature.sprigs, tint = "#a8e8f0" }, ground = lawn, count = 380, spacing = 3, scale = { 0.7, 1.3 } }),
  scatter "Sea Stacks" {
    nature.rock, { nature.rock, seed = 2 }, on = terrain, radius = { 110, 195 }, ground = "water", count = 18, spacing = 28,
    scale = { 0.9, 2.2 }, tilt = 12, avoid = { { -72, -184, 26 }, { 80, -72, 30 } },
  },
  scatter "Shells" { nature.scallop, nature.starfish, nature.pebbles, on = terrain, around = { -30, -135 }, radius = 70, ground = "beach", count = 18, spacing = 10, avoid = { { -54, -148, 12 } } },
  nature.motes "Fireflies" { at = { 0, 14, -95 }, size = { 110, 14, 100 }, rate = 12, glow = true },
}
