-- Where the places lie. Each is furnished in a frame of its own, through which the way leads along z.
-- The way never turns so far that the next goal would be out of sight.
local environment = import("prefabs/environments").morning_beach

local function frame(x, z, heading)
  local sin, cos = math.sin(math.rad(heading)), math.cos(math.rad(heading))
  local self = { placement = { at = { x, 0, z }, rotation = heading } }
  --- A point of the frame on the map, as { x, z }.
  function self.map(right, ahead) return { x + right * cos + ahead * sin, z - right * sin + ahead * cos } end
  function self.next(right, ahead, new_heading)
    local origin = self.map(right, ahead)
    return frame(origin[1], origin[2], new_heading)
  end
  return self
end

local layout = { SAND = 2, TERRACE = 14, CLAM_ROCK = 9, GREEN = 12 }

layout.castle = frame(-92, -20, 0)
layout.shore = layout.castle.next(-17, -78, 14)
layout.hops = layout.castle.next(16, 16, 35)
layout.swing = layout.hops.next(0, 49, 55)
layout.clam = layout.swing.next(0, 55, 70)
layout.bridge = layout.clam.next(0, 0, 95)
layout.green = layout.bridge.next(0, 92, 95)

local castle, shore, clam, green = layout.castle, layout.shore, layout.clam, layout.green

layout.land = TerrainData(merge(environment.ground, {
  size = { 380, 310 }, shoreHeight = 3.2,
  { plateau = { castle.map(0, -60), { -20, -25 }, green.map(10, -10) }, radius = 44, height = -3.2, edge = 30, wobble = 8, bumps = 0.8 }, -- The lagoon.
  { plateau = { shore.map(0, -2), castle.map(-8, -22) }, radius = 30, height = layout.SAND, edge = 26, wobble = 4 },
  { hill = shore.map(-38, 12), radius = 22, height = 6.5 },
  { hill = shore.map(-27, 48), radius = 17, height = 4.5 },
  { hill = shore.map(-8, -24), radius = 19, height = 5 },
  { plateau = { { 8, -62 }, { 34, -50 } }, radius = 9, height = 1.8, edge = 18, wobble = 3 }, -- A sandbank.
  { hill = { 16, -58 }, radius = 11, height = 3.5 },

  { plateau = clam.map(0, 0), radius = 27, height = 1, edge = 8, wobble = 2 },
  { plateau = layout.swing.map(0, 31), radius = 7, height = 1, edge = 7, wobble = 1 }, -- Catches a swing that falls short.
  { plateau = clam.map(0, 0), radius = 23, height = layout.CLAM_ROCK, edge = 6, wobble = 1 },
  { path = { clam.map(0, -20), clam.map(0, 0), layout.bridge.map(0, 22) }, radius = 3.8, wobble = 0.8 },
  { path = clam.map(0, -8), radius = 8, wobble = 1 },

  { plateau = green.map(8, 12), radius = 40, height = 1.6, edge = 16, wobble = 4 },
  { plateau = green.map(0, 0), radius = 33, height = layout.GREEN, edge = 6, wobble = 1 },
  { plateau = { green.map(12, 20), green.map(20, 46) }, radius = 6, height = layout.GREEN, toHeight = 2.6, edge = 9 },
  { path = { green.map(0, -33), green.map(1, -12), green.map(8, 10), green.map(14, 26), green.map(20, 46) }, radius = 3.8, wobble = 0.8 },
  { path = green.map(3, 0), radius = 9, wobble = 1 },
  { patch = green.map(-16, 12), radius = 17, wobble = 2 },
}))

--- Gives a function of a frame's x and z, and perhaps a lift, for the point on the ground there.
function layout.ground_of(place)
  return function(right, ahead, lift)
    return { right, layout.land:HeightAt(table.unpack(place.map(right, ahead))) + (lift or 0), ahead }
  end
end

layout.start, layout.start_heading = { shore.map(0, 0)[1], layout.SAND, shore.map(0, 0)[2] }, 19

return layout
