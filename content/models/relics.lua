-- What the temple's builders left behind.
local temple, palette, once, dice = import "models/temple", import "models/palette", import "lib/once", import "lib/dice"
local GOLD, TRIM, OLD_STONE = temple.GOLD, temple.TRIM, temple.OLD_STONE

local relics = {}

--- A dais whose four horns are there to tie webs to. The gem belongs at height 5.6.
relics.gem_stand = MergedMesh {
  LatheMesh {
    { 7, -0.2, GOLD }, { 6.5, 0.5 }, { 6.5, 0.5, palette.stone_dark }, { 6, 0.75, palette.stone }, { 2.2, 0.8, TRIM }, { 1.2, 1.4, temple.TILE },
    { 0.9, 2.4, temple.TILE }, { 1.6, 3, GOLD }, { 0, 3, GOLD }, sides = 20,
  },
  MergedMesh {
    around = 4,
    TubeMesh { { 3.4, 0.4, 3.4 }, { 4.2, 3.6, 4.2 }, { 3.8, 7, 3.8 }, { 2.7, 9, 2.7 }, radius = { 0.85, 0.45 }, sides = 9, color = temple.TILE, top = TRIM },
    SphereMesh { radius = 0.8, detail = 2, at = { 2.7, 9.1, 2.7 }, color = GOLD, glow = 0.4 },
  },
}

--- Hangs 7 below its origin.
relics.hanging_lamp = MergedMesh {
  CylinderMesh { radius = 0.2, height = 4, sides = 6, at = { 0, -2, 0 }, color = GOLD },
  LatheMesh { { 0, -4.9 }, { 2.1, -4.8 }, { 0.5, -3.6 }, { 0, -3.4 }, color = GOLD, sides = 12 },
  SphereMesh { radius = 1.7, detail = 2, at = { 0, -5.7, 0 }, color = palette.flame, top = palette.orange, glow = 1 },
}

--- A spider of stone, 11 high, that looks along z.
relics.statue = (function()
  local stone = { color = palette.stone_dark, top = palette.stone }
  local function leg(z, splay)
    return TubeMesh(merge(stone, {
      { 3, 4, z }, { 6.4, 7, z + splay * 0.5 }, { 8.6, 4, z + splay }, { 9.2, -1, z + splay * 1.2 }, radius = { 1, 0.6 }, sides = 6, steps = 9, mirror = true,
    }))
  end
  local body = MergedMesh {
    SphereMesh(merge(stone, { radius = 4.6, detail = 3, at = { 0, 3.4, 3 } })),
    SphereMesh(merge(stone, { radius = 6.6, detail = 4, at = { 0, 4.4, -4.6 } })),
  }
  return {
    mesh = MergedMesh {
      body, leg(4, 4.4), leg(2.4, 1.2), leg(1, -2), leg(0, -5.4),
      SphereMesh { radius = 1.8, detail = 4, at = { 1.8, 5, 6.2 }, mirror = true, color = palette.cream, glow = 0.5 },
      SphereMesh { radius = 0.9, detail = 3, at = { 1.7, 5.1, 7.4 }, mirror = true, color = "#3a3260" },
      TubeMesh { { -1.2, 2.7, 7.4 }, { 0, 2.1, 7.45 }, { 1.2, 2.7, 7.4 }, radius = 0.17, sides = 4, steps = 6, color = "#3a3260" },
    },
  }
end)()

relics.WHEEL = 20 -- Its radius; the hub stands 5 higher than that.

--- The golden web on the summit, on two curved feet.
relics.wheel = MergedMesh {
  MergedMesh { temple.web(relics.WHEEL, 0.5), at = { 0, relics.WHEEL + 5, 0 } },
  MergedMesh {
    CylinderMesh { radius = 1.3, topRadius = 0.1, height = 4.4, sides = 6, rotation = { 90, 0, 0 }, at = { 0, 0, relics.WHEEL + 2.8 }, around = 16 },
    rotation = { 90, 0, 0 }, at = { 0, relics.WHEEL + 5, 0 }, color = GOLD, glow = 0.55,
  },
  TubeMesh { { 14, -0.5, 0 }, { 12, 4, 0 }, { 13.6, 10.4, 0 }, radius = { 2.6, 1.5, 1.3 }, sides = 8, mirror = true, color = OLD_STONE, top = TRIM },
}

--- Tiles round the chimney's mouth.
relics.hatch_rim = MergedMesh {
  around = 4,
  BoxMesh { size = { 16.4, 0.24, 2.4 }, round = 0, at = { 1.2, 0, temple.SHAFT + 1.2 }, color = temple.TILE },
  BoxMesh { size = { 19.4, 0.3, 0.6 }, round = 0, at = { 0.3, 0, temple.SHAFT + 2.7 }, color = GOLD, glow = 0.4 },
}

--- Ivy that hangs from its origin down a wall in the x-y plane.
relics.ivy = once(function(seed)
  local roll, leaves = dice(seed), {}
  for strand = -2, 2 do
    for i = 0, roll(4, 9) - math.abs(strand) * 1.5 do
      table.insert(leaves, ExtrudedMesh {
        { 0, -1.3 }, { 0.95, 0.2 }, { 0, 0.9 }, { -0.95, 0.2 }, depth = 0.2, bevel = 0, scale = 1.25 - i * 0.07,
        rotation = { roll(-15, 15), roll(-20, 20), roll(-35, 35) }, at = { strand * 1.7 + roll(-0.5, 0.5), -i * 1.5, roll(-0.2, 0.2) },
        color = ({ "#3aa57c", "#5cc48a", "#2f9080", "#ff9ec4" })[#leaves % 11 == 5 and 4 or #leaves % 3 + 1],
      })
    end
  end
  return MergedMesh(leaves)
end)

--- A sagging string of paper lanterns from its origin to `length` along x.
relics.garland = once(function(length)
  local colors, count = { palette.flame, "#ff9ec4", "#7ff0e0", "#ffb060" }, length // 3.6
  local function point(share) return vec(share * length, -share * (1 - share) * length * 0.4, 0) end
  return MergedMesh {
    TubeMesh { point(0), point(0.25), point(0.5), point(0.75), point(1), radius = 0.09, sides = 4, steps = 10, color = palette.bark_dark },
    MergedMesh(each(count, function(i)
      return SphereMesh { radius = 0.75, detail = 2, at = point(i / (count + 1)) - vec(0, 0.75, 0), color = colors[i % 4 + 1], glow = 1 }
    end)),
  }
end)

return relics
