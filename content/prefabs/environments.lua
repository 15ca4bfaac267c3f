-- The light, colours and sounds of three times of day. `ground` goes into a TerrainData, the whole into
-- `island.ground`.
return {
  morning_beach = {
    sun = { 36, 55, 0 },
    sounds = { "event:/ambience/sea" },
    air = {
      sunColor = "#fff6e4", shadeColor = "#aeb0ee", bounceColor = "#dcc6bc",
      skyColor = "#4db2f2", horizonColor = "#e4f5f2", cloudColor = "#fffaf2",
      shallowWater = "#5cecd8", deepWater = "#1ba8dc",
    },
    ground = {
      grass = "#6fc257", grassLight = "#b0dd66", patch = "#55b063", sand = "#ffeab8", path = "#f4d69c", rock = "#dcb892",
    },
  },

  sunny_meadow = {
    sun = { 48, 50, 0 },
    sounds = { "event:/ambience/meadow", "event:/ambience/sea" },
    air = {
      sunColor = "#fffbea", shadeColor = "#a2acea", bounceColor = "#c4bebe",
      skyColor = "#3d96f2", horizonColor = "#cdeefa", cloudColor = "#ffffff",
      shallowWater = "#52e2dc", deepWater = "#1c92de",
    },
    ground = {
      grass = "#66b84a", grassLight = "#a6d656", patch = "#4aa552", sand = "#fbe5ae", path = "#e6c285", rock = "#bfb2ac",
    },
  },

  temple_dusk = {
    sun = { 24, 68, 0 },
    sounds = { "event:/ambience/dusk", "event:/ambience/sea" },
    air = {
      sunColor = "#ffdfc4", shadeColor = "#a299ea", bounceColor = "#b48cc4",
      skyColor = "#4a3fb8", horizonColor = "#ffb4a2", cloudColor = "#ffd6c8", stars = 1, hazeStart = 40, hazeDistance = 560,
      shallowWater = "#6cd0dc", deepWater = "#4c5cc4",
    },
    ground = {
      grass = "#3fae8c", grassLight = "#7ad094", patch = "#35978f", sand = "#f6e2d0", path = "#e2cbb8", rock = "#b7a9c4",
    },
  },
}
