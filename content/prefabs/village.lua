-- Houses and household things of the meadow; models/village.lua gives their sizes.
local village, palette, nature = import "models/village", import "models/palette", import "prefabs/nature"
local props = import "prefabs/props"

local shiny = Material { gloss = 0.14, rim = 0.4 }
local prop = nature.prop

--- An upright orb web of this `radius`, whose spokes end in the ground and in a frame of twigs.
local web_frame = prefab(function(o)
  local half = o.radius * math.cos(math.pi / 8)
  local function twig(seed, at, to) return nature.twig "Twig" { at = at, to = to, arch = 0, radius = 0.9, seed = seed } end
  return {
    twig(1, { -half - 0.4, -2, 0 }, { 0, 2 * half + 5, 0 }),
    twig(2, { half + 0.4, -2, 0 }, { 0, 2 * half + 5, 0 }),
    twig(3, { -half - 3, 2 * half + 0.4, 0 }, { 2 * half + 6, 0, 0 }),
    object "Silk" { InitialWeb {}, props.orb_lines "Lines" { at = { 0, half, 0 }, radius = o.radius, rings = 4 } },
  }
end)

return {
  web_frame = web_frame,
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
