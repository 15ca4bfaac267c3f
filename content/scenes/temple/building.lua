-- The temple from outside.
local temple, nature, palette = import "models/temple", import "prefabs/nature", import "models/palette"
local land, fittings, pickups = import "scenes/temple/land", import "scenes/temple/fittings", import "prefabs/pickups"

local masonry = Material { shader = "masonry", rim = 0.1 }

local function part(name, model, place)
  return object(name) (merge(fittings.solid(model.solid), place, {
    MeshRenderer { mesh = model.walls, material = masonry },
    object "Ornaments" { MeshRenderer { mesh = model.ornaments, material = fittings.shiny } },
  }))
end

local function wing(heading, color)
  return object "Wing" {
    rotation = heading,
    part("Walls", temple.wing(color), { at = { 0, 0, temple.PITCH } }),
    fittings.ivy "Ivy" { at = { 27.4, 27, 60 }, rotation = 90, scale = 1.2 },
    fittings.ivy "Ivy" { at = { -27.4, 27, 66 }, rotation = 90, seed = 2 },
    fittings.ivy "Ivy" { at = { 21, 27.5, 75.4 }, seed = 2, scale = 0.8 },
    fittings.ivy "Ivy" { at = { 30, 37.5, 37.2 }, scale = 1.4 },
    fittings.ivy "Ivy" { at = { -14, 46.6, 30.2 }, seed = 2, scale = 0.8 },
    color and pickups.coin "Dome Coin" { at = { 0, 54.5, 54 }, amount = 10 },
    color and pickups.coins "Window Coins" { from = { -6.5, 2, 78 }, to = { -6.5, 20, 78 }, count = 4 },
    nature.lantern "Terrace Lantern" { at = { 31, 7, 41 } },
    nature.bell_mushroom "Terrace Bell" { at = { 47, 7, 30 }, scale = 0.8, color = "#6fe0e8", glow = 0.6 },
    fittings.ivy "Ivy" { at = { 36.3, 24, 32 }, rotation = 90, scale = 1.2 },
    nature.bush "Terrace Bush" { at = { 41, 7, 31 } },
  }
end

return object "Temple" {
  at = land.centre,
  part("Pyramid", temple.pyramid),
  wing(180), wing(270, palette.violet), wing(0, palette.orange), wing(90, "#5fd67a"),
  pickups.coins "Roof Coins" { from = { 0, 29.6, -68 }, to = { 0, 29.6, -44 }, count = 5 },
  pickups.coins "Step Coins" { from = { -20, 39.6, -32 }, to = { 20, 39.6, -32 }, count = 5 },
}
