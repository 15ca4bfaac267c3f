-- The stage behind the wardrobe window: a stump on an islet, under a hoop that holds a web. It lies beyond the sight
-- of the level, and brings its own daylight, so that colours look the same on every island.
local nature, props, spider = import "prefabs/nature", import "prefabs/props", import "prefabs/spider"
local island, palette, daylight = import "prefabs/island", import "models/palette", import("prefabs/environments").morning_beach
local model, idle = import "models/spider", import "emotes/idle"

local STAGE, HOOP, HOOP_CENTER = 0.8, 5.4, vec(-0.5, 4.7, -19)

local turf = MergedMesh {
  LatheMesh { { 17.5, -1.2 }, { 16.5, -0.35 }, { 14, -0.05 }, { 0, 0 }, smooth = 3, sides = 40, color = "#8fd060", mottle = 0.12, bumpSize = 4 },
  LatheMesh { { 27, -3.5 }, { 21, -1.3 }, { 16, -0.7 }, smooth = 2, sides = 40, color = daylight.ground.sand },
}

-- Seen from much closer than the garden's stumps, so it has many more sides.
local stump = MergedMesh {
  LatheMesh {
    { 2.75, -0.1, palette.bark_dark }, { 2.42, STAGE * 0.3, palette.bark }, { 2.32, STAGE - 0.1 }, { 2.2, STAGE + 0.02 }, { 2, STAGE - 0.05 },
    smooth = 3, sides = 102, ribs = 17, ribDepth = 0.045,
  },
  CylinderMesh { radius = 2.06, height = 0.2, sides = 48, at = { 0, STAGE - 0.1, 0 }, color = palette.wood },
  MergedMesh(each({ 0.45, 1, 1.55 }, function(radius)
    return TorusMesh { radius = radius, thickness = 0.05, steps = 48, scale = { 1, 0.15, 1 }, at = { 0, STAGE, 0 }, color = palette.wood_ring }
  end)),
}

-- It sways and blinks although the game is paused.
local preview_spider = object "PreviewSpider" (merge(spider.parts { wardrobe = true, look = model.look({}, {}) }, {
  active = false, layer = "Wardrobe", at = { 0, STAGE + 0.02, 0 }, rotation = -24,
  each({ idle.spider, idle.blink }, function(clip) return Animator { { name = "Idle", clip = clip }, unscaledTime = true } end),
}))

local function hoop()
  local blossom = MergedMesh {
    SphereMesh { radius = 0.3, detail = 2, scale = { 0.75, 0.3, 1 }, at = { 0, 0, 0.33 }, around = 5, color = palette.pink },
    SphereMesh { radius = 0.18, detail = 2, at = { 0, 0.06, 0 }, color = palette.yellow },
  }
  local leaves = SphereMesh { radius = 0.6, detail = 2, scale = { 1, 0.15, 0.45 }, rotation = 25, at = { 0.7, -0.05, 0 }, around = 2, color = palette.leaf }
  return MergedMesh {
    TorusMesh { radius = HOOP, thickness = 0.3, steps = 40, sides = 8, color = palette.bark, bumps = 0.06, bumpSize = 1.2 },
    MergedMesh { blossom, leaves, at = { 0, 0.32, HOOP }, around = 12 },
    rotation = { 90, 0, 0 },
  }
end

local function placed(make, x, z, scale, options)
  return make "Plant" (merge({ layer = "Wardrobe", at = { x, -0.1, z }, scale = scale, rotation = x * 47 + z * 13 }, options))
end

local scenery = object "Scenery" {
  active = false,
  object "Sun" { rotation = { 38, 205, 0 }, Environment(daylight.air) },
  object "Turf" { at = { 0, 0, -8 }, MeshRenderer { mesh = turf } },
  island.pond "Lagoon" { at = { 0, -1.5, -300 }, size = { 1600, 900 }, depth = 6 },
  object "Stage" { MeshRenderer { mesh = stump }, BoxCollider { size = { 4.4, STAGE * 2, 4.4 } } },
  object "Hoop" { at = HOOP_CENTER, MeshRenderer { mesh = hoop() } },
  object "WardrobeWeb" { InitialWeb { isWardrobeWeb = true }, props.orb_lines "Lines" { at = HOOP_CENTER, radius = HOOP - 0.1, rings = 3 } },
  placed(nature.toadstool, 9.5, -11, 0.5), placed(nature.toadstool, 6.2, -6.5, 0.17, { color = palette.orange }),
  placed(nature.bell_mushroom, -6.4, -6, 0.26), placed(nature.daisy, -8.5, -13, 0.55), placed(nature.tulip, -12, -9, 0.45),
  placed(nature.bluebell, 13.5, -7, 0.42), placed(nature.rock, -4.6, -11.5, 0.26), placed(nature.small_mushrooms, -2.7, 1.4, 0.35), placed(nature.acorn, 3.9, -3.4, 0.34),
  placed(nature.bush, 4.6, -14, 0.42), placed(nature.bush, -12, -13, 0.6), placed(nature.tuft, 12, -14, 0.6),
  each({ { -3.6, -1.5 }, { 3.4, 0.4 }, { -2.2, -7 }, { 2.4, -9 }, { 7.5, -2.5 }, { -8, -3 } }, function(place, i)
    return {
      placed(nature.blossoms, place[1], place[2], 0.4, { color = i % 2 == 0 and palette.white or palette.pink }),
      placed(nature.sprigs, place[1] * 1.3, place[2] - 1.5, 0.45, { seed = i }),
    }
  end),
}

return object "WardrobeIsland" {
  at = { 0, 300, -2600 }, layer = "Wardrobe",
  WardrobeIsland { wardrobeIsland = ref "Scenery", spiderCustomization = ref "PreviewSpider", wardrobeCameraPosition = ref "Viewpoint" },
  scenery,
  preview_spider,
  object "Viewpoint" { at = { -0.25, 3.15, 9.2 }, rotation = { 5.5, 180, 0 } },
}
