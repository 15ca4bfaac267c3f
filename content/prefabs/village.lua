-- Houses and household things of the meadow; models/village.lua gives their sizes.
local village, palette, nature = import "models/village", import "models/palette", import "prefabs/nature"

local shiny = Material { gloss = 0.14, rim = 0.4 }
local prop = nature.prop

return {
  cottage = prop("Grass", function(o) return village.cottage(o.color or palette.red, o.door or palette.teal) end, shiny),
  great_toadstool = prop("Grass", function() return village.great_toadstool() end, shiny),
  roof = prop("Grass", function(o) return village.roof(o.color or palette.red) end, shiny),
  flowerpot = prop("Stone", function() return village.flowerpot() end),
  jetty = prop("Wood", function(o) return village.jetty(o.length or 12) end),
  bunting = prop("Wood", function(o) return village.bunting(o.span or 20) end),
  fence = prop("Wood", function(o) return village.fence(o.length or 12) end),
  blanket = prop("Grass", function(o) return village.blanket(o.color or palette.red, o.pale or "#ffb3a6") end),
  --- `is` names it: "jam", "cake", "lemonade", "basket", "sock" or "trophy".
  treat = prop("Wood", function(o) return { mesh = village[o.is] } end, shiny),
}
