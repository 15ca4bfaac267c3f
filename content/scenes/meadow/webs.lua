-- Mabel's two orb webs: one over the nursery, and one that catches whoever finishes the race too fast.
local nature, props, pickups = import "prefabs/nature", import "prefabs/props", import "prefabs/pickups"
local map = import "scenes/meadow/map"

local webs = { { at = map.on(-48, -74), radius = 9.5 }, { at = map.on(80, 112), radius = 14 } }

--- How far the spokes reach to each side: they end in the twigs and in the ground.
local function half_width(web) return web.radius * math.cos(math.pi / 8) end
local function hub(web) return web.at + vec(0, half_width(web), 0) end

local function frame(web)
  local half = half_width(web)
  local function twig(seed, at, to) return nature.twig "Twig" { at = at, to = to, arch = 0, radius = 0.9, seed = seed } end
  return object "Frame" {
    at = web.at,
    twig(1, { -half - 0.4, -2, 0 }, { 0, 2 * half + 5, 0 }),
    twig(2, { half + 0.4, -2, 0 }, { 0, 2 * half + 5, 0 }),
    twig(3, { -half - 3, 2 * half + 0.4, 0 }, { 2 * half + 6, 0, 0 }),
  }
end

return object "Orb Webs" {
  each(webs, frame),
  pickups.coin "Caught Coin" { at = hub(webs[1]) + vec(0, 0, 1.2), amount = 5 },
  -- Only a scene's first InitialWeb is spun, so they share one.
  object "Silk" { InitialWeb {}, each(webs, function(web) return props.orb_lines "Lines" { at = hub(web), radius = web.radius, rings = 4 } end) },
}
