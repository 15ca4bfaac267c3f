-- The obstacle course: one of everything that a spider must be able to walk on.
local nature, palette, ruins = import "prefabs/nature", import "models/palette", import "models/ruins"

local function solid(name, surface, fields)
  return object(name)(merge({ layer = "Ground", EnvironmentMaterial { mat = surface } }, fields))
end

-- Stones that hang in the air, to be walked all the way round. Their colliders have perfectly sharp edges.
local function floating_stone(name, at, size)
  local stone = MergedMesh { ruins.block(size[1], size[2], size[3], 2).mesh, at = { 0, -size[2] / 2, 0 } }
  local gem = math.min(size[2] * 0.3, 1.3)
  local studs = MergedMesh {
    around = 2, color = palette.teal, glow = 0.5,
    TorusMesh { radius = gem, thickness = gem / 6, rotation = { 90, 0, 0 }, at = { 0, 0, size[3] / 2 - 0.05 } },
    table.unpack(each(3, function(i)
      return SphereMesh { radius = gem / 2, scale = { 0.25, 1, 1 }, at = { size[1] / 2, 0, (i - 2) * size[3] / 4 } }
    end)),
  }
  return solid(name, "Stone", {
    at = at,
    MeshRenderer { mesh = MergedMesh { stone, studs } },
    BoxCollider { size = size },
  })
end

-- Floor, wall, ceiling, wall: 14 wide and 10 high inside.
local gateway = object "Gateway" {
  at = { -24, 0, -18 },
  nature.wall "WestWall" { at = { -8.75, -0.5, 0 }, rotation = 90, length = 28, height = 11 },
  nature.wall "EastWall" { at = { 8.75, -0.5, 0 }, rotation = 90, length = 28, height = 11, seed = 2 },
  each(5, function(i)
    return nature.block("Lintel" .. i) { at = { 0, 10, (i - 3) * 6 }, size = { 23 + i % 2, 2.5, 6 }, seed = i }
  end),
}

local globe = solid("Globe", "Stone", {
  at = { 29, 8, -20 },
  MeshRenderer { mesh = SphereMesh { radius = 3.5, detail = 8, color = palette.violet, top = palette.pink }, material = Material { gloss = 0.2 } },
  SphereCollider { radius = 3.5 },
})

local twig = object "TwigBridge" {
  at = { -16, 0, 22 },
  nature.stump "WestStump" { at = { -16, 0, 0 }, scale = 0.7, height = 12 },
  nature.stump "EastStump" { at = { 16, 0, 0 }, scale = 0.7, height = 12 },
  solid("ThinTwig", "Wood", {
    at = { 0, 6.5, 0 }, rotation = { 0, 0, 90 },
    MeshRenderer { mesh = CapsuleMesh { radius = 0.25, height = 30, color = palette.bark } },
    CapsuleCollider { radius = 0.25, height = 30 },
  }),
}

local function platform(name, radius, color, fields)
  local disc = CylinderMesh { radius = radius, height = 1, round = 0.25, sides = 28, color = color }
  local dots = SphereMesh { radius = radius / 7, scale = { 1, 0.06, 1 }, at = { radius * 0.65, 0.5, 0 }, around = 6, color = palette.cream }
  return solid(name, "Wood", merge({
    MeshRenderer { mesh = MergedMesh { disc, dots } }, MeshCollider { mesh = disc }, Rigidbody { isKinematic = true },
  }, fields))
end

local turntable = platform("Turntable", 5, palette.red, {
  at = { 6, 2.5, 5 },
  ConstantRotation { axis = "Y", speed = 35 },
  object "Stalk" { at = { 0, -1.5, 0 }, MeshRenderer { mesh = CylinderMesh { radius = 1.3, topRadius = 0.9, height = 2.2, color = palette.cream } } },
})

-- Its arm turns one way and it turns the other, so it travels in a circle and keeps its bearing.
local ferry = object "FerryArm" {
  at = { 24, 2.5, 18 },
  ConstantRotation { axis = "Y", speed = 40 },
  MeshRenderer {
    mesh = TubeMesh { { 0, -2.6, 0 }, { 0.3, -1.6, 0 }, { 3, -1.3, 0 }, { 5, -0.4, 0 }, radius = { 0.7, 0.35 }, color = palette.stem },
  },
  platform("Ferry", 4, palette.yellow, { at = { 5, 0, 0 }, ConstantRotation { axis = "Y", speed = -40 } }),
}

return object "Course" {
  at = { -43, 0, 43 },
  gateway,
  floating_stone("Cube", { -1, 7.5, -20 }, { 6, 6, 12 }),
  floating_stone("Slab", { 14, 5, -20 }, { 8, 1, 14 }),
  globe,
  twig,
  turntable,
  ferry,
}
