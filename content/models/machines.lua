-- The old garden's machinery: sandstone, wood and brass. A colour marks what belongs together.
local palette, once = import "models/palette", import "lib/once"

local machines = {}

local BRASS, DARK_BRASS, SLOT, ROPE = "#ffcf5c", "#d99a3a", "#5d4a55", "#f0d9a0"
machines.rope_color = ROPE

local function stone(size, at, changes)
  return BoxMesh(merge({
    size = size, at = at, round = math.min(0.45, math.min(table.unpack(size)) * 0.3), steps = 2, mottle = 0.04,
    color = palette.sandstone_dark, top = palette.sandstone,
  }, changes))
end

--- A coin-like shape that faces along z.
local function disc(radius, depth, color, at, changes)
  return CylinderMesh(merge({
    radius = radius, height = depth, round = math.min(depth * 0.3, 0.15), color = color, rotation = { 90, 0, 0 }, at = at,
  }, changes))
end

--- Petals round a heart, lying flat: the sign of everything that is part of a puzzle.
local function flower(radius, color, changes)
  return MergedMesh(merge({
    SphereMesh { radius = radius, detail = 2, scale = { 0.25, 0.07, 0.37 }, at = { 0, 0, radius * 0.62 }, around = 6, color = color },
    SphereMesh { radius = radius * 0.27, detail = 2, scale = { 1, 0.4, 1 }, color = palette.cream },
  }, changes))
end

local function binding(radius, at, rotation)
  return MergedMesh {
    at = at, rotation = rotation,
    table.unpack(each(3, function(i)
      return TorusMesh { radius = radius, thickness = 0.14, sides = 5, steps = 10, at = { 0, (i - 2) * 0.26, 0 }, color = ROPE }
    end)),
  }
end

--- A log from the origin along y, with pale cut ends.
local function timber(radius, length, changes)
  return LatheMesh(merge({
    { 0, 0, palette.wood }, { radius * 0.78, 0, palette.wood_ring }, { radius * 0.78, 0, palette.bark_dark }, { radius, 0.2 },
    { radius * 1.03, length / 2, palette.bark }, { radius, length - 0.2 }, { radius * 0.78, length, palette.bark },
    { radius * 0.78, length, palette.wood_ring }, { 0, length, palette.wood }, sides = 10, mottle = 0.08,
  }, changes))
end

machines.lamp = SphereMesh { radius = 0.5, detail = 2 }

--- Its arm turns about z at the height `machines.lever_pivot`.
machines.lever_pivot = 2.1
machines.lever_base = MergedMesh {
  stone({ 6, 1.8, 5 }, { 0, -0.2, 0 }),
  stone({ 4.2, 0.3, 1.3 }, { 0, 0.62, 0 }, { color = SLOT, top = SLOT }),
  table.unpack(each({ -1, 1 }, function(side)
    return MergedMesh {
      ExtrudedMesh {
        { -2.3, 0.4 }, { 2.3, 0.4 }, { 1.7, 2.3 }, { 0.8, 3.1 }, { -0.8, 3.1 }, { -1.7, 2.3 }, depth = 0.8, bevel = 0.2,
        at = { 0, 0, side * 1.25 }, color = palette.stone_dark, top = palette.stone,
      },
      disc(0.6, 0.5, BRASS, { 0, 2.1, side * 1.65 }),
    }
  end)),
}

machines.lever_arm = once(function(color)
  return MergedMesh {
    disc(1.05, 1.5, DARK_BRASS, { 0, 0, 0 }, { ribs = 10, ribDepth = 0.16 }),
    LatheMesh { { 0.42, 0.5, palette.bark_dark }, { 0.33, 2.6, palette.bark }, { 0.38, 4.4 }, sides = 10 },
    binding(0.38, { 0, 2.5, 0 }),
    LatheMesh { { 0.35, 3.6, DARK_BRASS }, { 0.7, 3.9, BRASS }, { 0.75, 4.2 }, { 0.3, 4.3 }, sides = 12 },
    SphereMesh { radius = 1.2, detail = 3, at = { 0, 5.1, 0 }, color = color },
  }
end)

--- A bed whose rails run from z = 0 to 6, with arrows that point along them.
machines.rail = once(function(color)
  return MergedMesh {
    stone({ 5.4, 1.5, 12 }, { 0, -0.35, 3 }),
    stone({ 2.6, 0.2, 9.6 }, { 0, 0.36, 3 }, { color = SLOT, top = SLOT }),
    disc(0.2, 10, BRASS, { 0.8, 0.75, 3 }, { mirror = true, sides = 8 }),
    stone({ 3.8, 1.1, 0.9 }, { 0, 0.6, -2.1 }, { color = palette.stone_dark, top = palette.stone }),
    stone({ 3.8, 1.1, 0.9 }, { 0, 0.6, 8.1 }, { color = palette.stone_dark, top = palette.stone }),
    table.unpack(each(3, function(i)
      return ExtrudedMesh {
        { -0.4, -0.45 }, { 0.4, -0.45 }, { 0, 0.5 }, depth = 0.16, bevel = 0.04, rotation = { 90, 0, 0 },
        at = { 1.85, 0.42, i * 2 - 1 }, mirror = true, color = color,
      }
    end)),
  }
end)

machines.slider = once(function(color)
  return MergedMesh {
    BoxMesh { size = { 2.7, 0.9, 2.8 }, round = 0.3, steps = 2, at = { 0, 1, 0 }, color = palette.bark_dark, top = palette.bark },
    LatheMesh { { 0.95, 1.4, DARK_BRASS }, { 0.5, 1.8, BRASS }, { 0.42, 2.4 }, { 0.8, 2.9 }, { 0.3, 3 }, sides = 12 },
    SphereMesh { radius = 1.25, detail = 3, at = { 0, 3.8, 0 }, color = color },
  }
end)

-- The apron rises gently enough for a dragged crate, and the pressed plate lies below its lip.
machines.apron = LatheMesh {
  { 8.2, -0.4, palette.sandstone_dark }, { 6.7, 0.06, palette.sandstone_dark }, { 5, 0.45, palette.sandstone }, { 5, 0.45, palette.stone },
  { 4.5, 0.5, palette.stone }, { 4.5, 0.5, SLOT }, { 4.3, -0.2, SLOT }, { 0, -0.2, SLOT }, sides = 24, mottle = 0.04,
}
machines.apron_studs = once(function(color)
  return SphereMesh { radius = 0.36, detail = 1, scale = { 1, 0.3, 1.4 }, rotation = { 13, 0, 0 }, at = { 0, 0.28, 5.8 }, around = 12, color = color }
end)
machines.plate_solid = LatheMesh { { 0, -0.4 }, { 4.3, -0.4 }, { 4.3, 0.42 }, { 3.3, 0.72 }, { 0, 0.72 }, sides = 16 }
machines.plate = once(function(color)
  return MergedMesh {
    LatheMesh { { 4.3, -0.2, DARK_BRASS }, { 4.3, 0.42, BRASS }, { 3.85, 0.58, BRASS }, { 3.85, 0.58, color }, { 3.3, 0.72 }, { 0, 0.72 }, sides = 24 },
    flower(2.9, palette.white, { scale = { 1, 0.25, 1 }, at = { 0, 0.72, 0 } }),
  }
end)

--- Piers 4 wide and a lintel 3 high round an opening.
machines.doorway = once(function(width, height, color)
  local middle, courses = width / 2 + 2, math.max(math.floor(height / 4), 1)
  return MergedMesh(merge(
    each(courses, function(i)
      local tall = height / courses
      return stone({ 4 + i % 2 * 0.3, tall, 4.2 + i % 2 * 0.3 }, { middle, (i - 0.5) * tall, 0 }, { mirror = true, seed = i })
    end),
    {
      stone({ 5, 2.6, 5.4 }, { middle + 0.2, -0.3, 0 }, { mirror = true }),
      stone({ width + 1, 1.2, 4 }, { 0, -0.5, 0 }, { color = palette.stone_dark, top = palette.stone }),
      stone({ width + 9.5, 3, 5.2 }, { 0, height + 1.5, 0 }),
      stone({ width + 3, 1.4, 4.2 }, { 0, height + 3.5, 0 }),
      disc(1.9, 5.8, palette.stone, { 0, height + 2, 0 }),
      flower(1.6, color, { rotation = { 90, 0, 0 }, at = { 0, height + 2, -2.9 } }),
      flower(1.6, color, { rotation = { 90, 0, 0 }, at = { 0, height + 2, 2.9 } }),
    }))
end)

machines.door = once(function(width, height, color)
  local radius, middle = math.min(width, height) * 0.33, { 0, height * 0.52, 0 }
  local function stripe(y) return BoxMesh { size = { width, 0.6, 1.9 }, round = 0.15, at = { 0, y, 0 }, color = color } end
  return MergedMesh {
    stone({ width + 0.6, height, 1.6 }, { 0, height / 2, 0 }, { color = palette.stone_dark, top = palette.stone }),
    stripe(0.9), stripe(height - 0.8),
    disc(radius, 1.9, "#7f7894", middle, { sides = 24 }),
    TorusMesh { radius = radius, thickness = 0.3, sides = 6, steps = 24, scale = { 1, 4, 1 }, rotation = { 90, 0, 0 }, at = middle, color = BRASS },
    flower(radius * 0.85, color, { rotation = { 90, 0, 0 }, at = { 0, middle[2], -0.95 } }),
    flower(radius * 0.85, color, { rotation = { 90, 0, 0 }, at = { 0, middle[2], 0.95 } }),
  }
end)

--- Where the ridge on a door's top begins.
function machines.door_crest(height) return height - 2.2 end

--- Its top is a ridge, so that a rising door tips off whatever is on it.
machines.door_solid = once(function(width, height)
  local crest = machines.door_crest(height)
  return ExtrudedMesh {
    { -1.2, 0 }, { 1.2, 0 }, { 1.2, crest }, { 0, height }, { -1.2, crest }, depth = width + 0.6, bevel = 0, rotation = 90,
  }
end)

--- Posts and a beam at `top`, with a pulley on its front.
machines.gallows = once(function(width, top)
  local x = width / 2 + 0.9
  return MergedMesh {
    timber(1.1, top + 3, { at = { x, -1, 0 }, mirror = true }),
    timber(0.9, width + 7, { rotation = { 0, 0, 90 }, at = { width / 2 + 3.5, top, -0.9 } }),
    binding(1.15, { x, top - 1.4, 0 }), binding(1.15, { -x, top - 1.4, 0 }),
    binding(0.95, { x, top, -0.9 }, { 0, 0, 90 }), binding(0.95, { -x, top, -0.9 }, { 0, 0, 90 }),
    RockMesh { size = { 4, 2.6, 4 }, detail = 2, at = { x + 0.6, 0.2, 0 }, mirror = true, color = palette.stone_dark, top = palette.stone },
    LatheMesh {
      { 0, -0.5, DARK_BRASS }, { 1.8, -0.45, BRASS }, { 1.8, -0.25 }, { 1.4, 0, DARK_BRASS }, { 1.8, 0.25, BRASS }, { 1.8, 0.45 }, { 0, 0.5, DARK_BRASS },
      rotation = { 0, 0, 90 }, at = { 0, top, -1.2 },
    },
  }
end)

machines.palisade = once(function(width, height)
  local count = math.floor(width / 1.4)
  local step = width / count
  local function bar(y) return timber(0.45, width, { rotation = { 0, 0, 90 }, at = { width / 2, y, -0.75 } }) end
  return MergedMesh(merge({ bar(height * 0.28), bar(height * 0.8) }, each(count, function(i)
    local tall, radius = height - i * 5 % 3 * 0.3, step * 0.47
    return LatheMesh {
      { 0, 0, palette.wood }, { radius, 1.2, palette.wood }, { radius, 1.2, i % 2 == 0 and palette.bark or "#c28a56" },
      { radius, tall - 0.2 }, { radius * 0.7, tall, palette.wood }, { 0, tall }, sides = 8, at = { (i - 0.5) * step - width / 2, 0, 0 },
    }
  end)))
end)

--- It hangs below its ring, which is at the origin; its foot is 3.8 lower.
machines.weight = once(function(color)
  return MergedMesh {
    LatheMesh {
      { 0, -3.8, DARK_BRASS }, { 1.6, -3.8 }, { 1.75, -3.4, BRASS }, { 1.75, -3.4, color }, { 1.8, -2.6 }, { 1.45, -1.6 }, { 0.8, -1.15, color },
      { 0.8, -1.15, BRASS }, { 0.5, -0.85 }, { 0, -0.8 },
    },
    TorusMesh { radius = 0.55, thickness = 0.17, sides = 6, steps = 12, rotation = { 90, 0, 0 }, at = { 0, -0.4, 0 }, color = BRASS },
  }
end)

--- Logs along z, 8 by 10, centred, with a leaf for a pennant.
machines.raft = once(function(color)
  local function lashing(z) return BoxMesh { size = { 8.2, 1.5, 0.3 }, round = 0.14, at = { 0, 0, z }, color = ROPE } end
  return MergedMesh(merge(
    each(6, function(i)
      local length = 10 + i * 3 % 4 * 0.3
      return timber(0.7, length, { rotation = { 90, 0, 0 }, at = { (i - 3.5) * 1.34, 0, -length / 2 + i % 2 * 0.3 }, seed = i })
    end),
    {
      lashing(3.2), lashing(3.55), lashing(-3.2), lashing(-3.55),
      TubeMesh { { 3.3, 0.4, 4.3 }, { 3.35, 3, 4.3 }, { 3.3, 6, 4.2 }, radius = { 0.2, 0.12 }, color = palette.bark_dark },
      TubeMesh {
        { 3.3, 5, 4.2 }, { 3.6, 5.1, 2.6 }, { 3.2, 4.9, 0.6 }, radius = { 0.15, 0.95, 0.8, 0.02 }, flat = 0.12, across = { 0, 1, 0 }, color = color,
      },
    }))
end)

--- A ring of stones round a dark shaft of radius 1; scale it.
machines.vent = MergedMesh {
  RockMesh { size = { 0.66, 0.3, 0.42 }, detail = 2, at = { 0, 0.03, 1 }, around = 10, color = palette.stone_dark, top = palette.stone },
  LatheMesh { { 0.95, 0.03, "#5f8fb0" }, { 0.5, 0.035, "#33486e" }, { 0, 0.04, "#252c4d" } },
  TubeMesh {
    { 0.05, 0.05, 0 }, { 0.3, 0.06, 0.15 }, { 0.42, 0.06, 0.52 }, { 0.2, 0.05, 0.9 }, radius = { 0.04, 0.1, 0.05 }, flat = 0.3, around = 5, color = "#bfeeff",
  },
}

--- Vanes in the x-y plane, about 4 long.
machines.pinwheel = once(function(first, second)
  return MergedMesh(merge({ SphereMesh { radius = 0.55, detail = 2, at = { 0, 0, -0.3 }, color = BRASS } }, each(6, function(i)
    return MergedMesh {
      rotation = { 0, 0, i * 60 },
      ExtrudedMesh {
        { 0, 0 }, { 1.9, 1.5 }, { 1.7, 3.1 }, { -0.3, 4.3 }, { -0.1, 2 }, depth = 0.16, bevel = 0.05, smooth = 1,
        rotation = { 0, 22, 0 }, color = i % 2 == 0 and first or second,
      },
    }
  end)))
end)
machines.pinwheel_stick = MergedMesh {
  timber(0.35, 13.4, { at = { 0, -1, 0.9 } }), binding(0.4, { 0, 11.2, 0.9 }), disc(0.18, 1.4, DARK_BRASS, { 0, 12, 0.4 }),
}

--- Four sails in the x-y plane that reach 12 from the hub.
machines.sails = once(function(color)
  return MergedMesh(merge({ disc(1.4, 2, DARK_BRASS), flower(1.3, palette.white, { rotation = { 90, 0, 0 }, at = { 0, 0, -1 } }) }, each(4, function(i)
    return MergedMesh {
      rotation = { 0, 0, i * 90 },
      timber(0.42, 12),
      TubeMesh { { 0, 2, 0 }, { 0, 7, 0 }, { 0, 12.6, 0 }, radius = { 0.3, 2, 2.5, 1.9, 0.1 }, flat = 0.1, steps = 12, color = color, top = palette.cream },
    }
  end)))
end)
machines.mill_tower = MergedMesh {
  LatheMesh { { 4.2, -1, palette.sandstone_dark }, { 3.6, 2 }, { 2.6, 10, palette.sandstone }, { 2.3, 17 }, ribs = 8, ribDepth = 0.06 },
  LatheMesh { { 0, 17.4, palette.gills }, { 3.6, 17.2, palette.gills }, { 3.8, 17.6, palette.red }, { 2.8, 19.6 }, { 1.2, 21 }, { 0, 21.3 }, smooth = 2 },
  disc(0.5, 4, palette.bark_dark, { 0, 15, -3.4 }),
  TorusMesh { radius = 3, thickness = 0.3, sides = 5, at = { 0, 6, 0 }, color = palette.red },
  MergedMesh {
    around = 3, rotation = 20,
    TorusMesh { radius = 0.8, thickness = 0.18, sides = 5, steps = 12, rotation = { 90, 0, 0 }, at = { 0, 10, 2.55 }, color = palette.bark },
    SphereMesh { radius = 0.75, detail = 2, scale = { 1, 1, 0.3 }, at = { 0, 10, 2.55 }, color = palette.flame, glow = 0.8 },
  },
  CapsuleMesh { radius = 1.2, height = 5, scale = { 1, 1, 0.4 }, rotation = { 8, 0, 0 }, at = { 0, 1.4, -3.5 }, color = palette.bark_dark },
}

return machines
