-- A sea stack, and beyond it a channel to swing over on a buoy that hangs from a driftwood spar.
local nature, pickups = import "prefabs/nature", import "prefabs/pickups"
local layout, things, palette = import "scenes/beach/layout", import "scenes/beach/things", import "models/palette"

local TOP, MIDDLE = layout.TERRACE, 24
local BUOY, SPAR = TOP + 12.5, TOP + 22

return object "Crossing" (merge(layout.swing.placement, {
  nature.cliff "Stack" { height = TOP, sandy = true, seed = 2 },
  things.spot "Stack Spot" { at = { 0.5, TOP, 2 } },
  nature.blossoms "Stack Blossoms" { at = { -7, TOP, 4 } },
  nature.blossoms "Pink Blossoms" { at = { 7, TOP, -2 }, color = palette.pink },
  nature.tuft "Stack Grass" { at = { -9, TOP, 0 }, scale = 0.7 },
  each(7, function(i) return nature.sprigs "Sprigs" { at = { math.sin(i * 2.4) * 8, TOP, math.cos(i * 2.4) * 8 } } end),

  nature.cliff "Left Needle" { at = { -24, 0, MIDDLE }, height = SPAR - 1, sandy = true, seed = 4, scale = { 0.5, 1, 0.5 } },
  nature.cliff "Right Needle" { at = { 24, 0, MIDDLE }, height = SPAR - 1, sandy = true, seed = 4, scale = { 0.5, 1, 0.5 }, rotation = 140 },
  nature.twig "Spar" { at = { -28, SPAR, MIDDLE }, to = { 56, 0, 0 }, radius = 1.5, arch = 0.5 },
  things.bunting "Left Bunting" { at = { -20, SPAR - 1.5, MIDDLE }, to = { 19, 0, 0 } },
  things.bunting "Right Bunting" { at = { 1, SPAR - 1.5, MIDDLE }, to = { 19, 0, 0 } },
  object "Buoy Rope" { LineRenderer { points = { { 0, SPAR, MIDDLE }, { 0, BUOY, MIDDLE } }, worldSpace = false, width = 0.5, color = palette.cream } },
  things.buoy "Buoy" { at = { 0, BUOY, MIDDLE }, radius = 3.2 },
  things.target "Buoy Target" { at = { 0, BUOY, MIDDLE }, radius = 4.4 },
  pickups.coins "Swing Coins" { from = { 0, TOP + 2, 17 }, to = { 0, TOP + 2, 31 }, arch = -1.5, count = 5 },
  pickups.coin "Needle Coin" { at = { -24, SPAR + 3.2, MIDDLE }, amount = 5 },
}))
