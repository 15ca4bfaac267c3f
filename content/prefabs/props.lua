-- Things to push, pull, tie up and break, and webs that are there from the start.
local palette, floating, pickups = import "models/palette", import "prefabs/floating", import "prefabs/pickups"

local props = {}

local CRATE = 3

local function crate_mesh()
  local half, parts = CRATE / 2, {}
  local function beam(size, at, rotation)
    return BoxMesh { size = size, round = 0.12, steps = 2, at = at, rotation = rotation, color = palette.bark }
  end
  for plank = -1, 1 do
    local color = plank == 0 and palette.wood_ring or palette.wood
    table.insert(parts, BoxMesh { size = { 2.7, 0.92, 2.7 }, round = 0.09, steps = 1, at = { 0, plank * 0.92, 0 }, color = color })
  end
  local edge = half - 0.22
  table.insert(parts, MergedMesh {
    around = 4,
    beam({ 0.46, CRATE, 0.46 }, { edge, 0, edge }),
    beam({ 2.6, 0.42, 0.42 }, { 0, edge, edge }),
    beam({ 2.6, 0.42, 0.42 }, { 0, -edge, edge }),
    beam({ 3.2, 0.36, 0.26 }, { 0, 0, edge + 0.04 }, { 0, 0, 45 }),
  })
  return MergedMesh(parts)
end

local crate = crate_mesh()

local function noise(name, event) return object(name) { SoundEmitter { event = "event:/game/props/" .. event } } end

--- 3 units wide, with its origin in the middle. The spider pushes it, or with `climbable` walks on it. It floats.
props.crate = prefab(function(o)
  return {
    layer = o.climbable and "WebbedObject" or "Movable",
    MeshRenderer { mesh = crate }, BoxCollider { size = CRATE, friction = 0.5 }, EnvironmentMaterial { mat = "Wood" },
    Rigidbody { mass = o.mass or 1.5, drag = 0.8, angularDrag = 3 },
    MovableObject { canBePushed = not o.climbable, collisionSound = ref "Knock", jointBreakSound = ref "Snap", jointBreakPopForce = 12 },
    floating.floats { mass = o.mass or 1.5, points = merge(floating.corners(1.4, -1, 1.4), floating.corners(1.4, 1, 1.4)), wet = 4, draught = 0.9 },
    noise("Knock", "wood_hit"), noise("Snap", "joint_break"),
  }
end)

local CLAY, DARK_CLAY = "#e8804f", "#8a4330"
local glazed = Material { gloss = 0.25 }

local pot = LatheMesh {
  { 0, -1.5, CLAY }, { 0.85, -1.5 }, { 1.3, -0.9 }, { 1.48, -0.3, CLAY }, { 1.49, -0.25, palette.cream },
  { 1.49, -0.05, palette.cream }, { 1.48, 0, palette.teal }, { 1.4, 0.3, palette.teal }, { 1.38, 0.35, CLAY },
  { 1.05, 0.8 }, { 0.8, 1.05 }, { 1.02, 1.3 }, { 1.02, 1.5 }, { 0.72, 1.5, CLAY }, { 0.6, 1.05, DARK_CLAY }, { 0, 0.9, DARK_CLAY },
  sides = 16,
}

local function shard(index)
  local angle = math.rad(index * 72)
  return object("Shard" .. index) {
    active = false, layer = "Movable",
    at = { math.sin(angle) * 1.1, index % 2 - 0.6, math.cos(angle) * 1.1 }, rotation = { index % 2 * 50 - 25, index * 72, index * 40 },
    MeshRenderer { mesh = props.shard_mesh, material = glazed }, BoxCollider { size = { 1.1, 1.1, 0.25 } },
    Rigidbody { mass = 0.15, drag = 1.5, angularDrag = 2 },
  }
end

props.shard_mesh = ExtrudedMesh { { -0.7, -0.5 }, { 0.5, -0.65 }, { 0.7, 0.2 }, { -0.1, 0.7 }, depth = 0.22, bevel = 0.06, color = CLAY }

--- 3 units high, with its origin in the middle. A yank with a web or a fall breaks it and frees its `coins` (3);
--- `inside` is a template.
props.pot = prefab(function(o)
  local pieces = each(5, function(index) return ref("Shard" .. index) end)
  table.insert(pieces, ref "Dust")
  return {
    layer = "Movable",
    MeshRenderer { mesh = pot, material = glazed }, MeshCollider { mesh = pot }, EnvironmentMaterial { mat = "Stone" },
    Rigidbody { mass = 0.7, drag = 0.3, angularDrag = 1.5 },
    MovableObject {
      canBreak = true, breakSpeed = 9, brokenPieces = pieces, objectInside = o.inside,
      coinsInside = each(o.coins or 3, function() return ref "CoinInside" end), coinSpawnRadius = 2,
      collisionSound = ref "Clink", breakSound = ref "Smash",
    },
    noise("Clink", "pot_hit"), noise("Smash", "pot_break"), each(5, shard),
    floating.floats { mass = 0.7, points = floating.corners(0.8, -0.3, 0.8), draught = 0.6 },
    pickups.coin "CoinInside" { active = false },
    object "Dust" {
      active = false,
      ParticleSystem {
        playOnEnable = true, burst = 12, spread = 180, speed = { 2, 5 }, lifetime = { 0.35, 0.6 }, size = { 1, 1.8 },
        sizeOverLife = { 0.6, 1, 0 }, texture = import("models/sprites").puff, colors = { "#fff0dc", "#ffd2b0" },
      },
    },
  }
end)

--- A crate lashed by a strand of silk to a stake `from` (x, z) beside it, { -3.5, 0 } unless given. A hard pull with a
--- web snaps the strand at the crate, which hops free; a push or a gentle tug doesn't. `strength` is the pull, in
--- newtons, that snaps it (110). Its origin is the crate's middle, as the crate's is; the stake stands on the ground
--- beside it wherever that lies.
props.tied_crate = prefab(function(o)
  local from = o.from or { -3.5, 0 }
  -- Where the crate rests; the stake then feels for the ground itself.
  local foot = vec(from[1], -CRATE / 2, from[2])
  local top = foot + vec(0, 4.2, 0)
  local knot = vec(from[1] > 0 and 1.35 or -1.35, 1.35, 0)
  local silk = Material { color = "#fbf8ff", glow = 0.5 }
  return {
    object "Stake" {
      at = foot, layer = "Ground",
      StandOnGround { whatIsGround = "Ground", carries = { ref "Hitch" } },
      MeshRenderer { mesh = LatheMesh { { 0.32, 0, palette.bark }, { 0.28, 4.1 }, { 0.16, 4.5, palette.wood }, { 0, 4.55 }, sides = 8 } },
      CapsuleCollider { radius = 0.32, height = 4.6, center = { 0, 2.3, 0 }, axis = "Y" }, EnvironmentMaterial { mat = "Wood" },
    },
    object "Strand" {
      Rope { lineRenderer = ref ".", ropeStart = ref "Hitch", ropeEnd = ref "Knot", ropeCollider = ref "Span" },
      LineRenderer { worldSpace = false, width = 0.22, material = silk },
      object "Hitch" { at = top, Rigidbody { isKinematic = true } },
      object "Span" { layer = "Decoration", CapsuleCollider { radius = 0.1, axis = "Z", isTrigger = true } },
      -- The knot holds the tie, as a web's knot does; once it snaps the knot dangles from the stake.
      object "Knot" {
        at = knot, layer = "Decoration",
        MeshRenderer { mesh = SphereMesh { radius = 0.3, detail = 2 }, material = silk },
        SphereCollider { radius = 0.3 },
        Rigidbody { mass = 0.12, drag = 1.6, angularDrag = 4 },
        SpringJoint { connectedBody = ref "Hitch", connectedAnchor = { 0, 0, 0 }, maxDistance = (top - knot):length(), spring = 200, damper = 4 },
        FixedJoint { connectedBody = ref "Crate", breakForce = o.strength or 110 },
      },
    },
    props.crate "Crate" {},
  }
end)

--- The lines of an orb web of this `radius` in its x-y plane, to put below the level's one InitialWeb.
props.orb_lines = prefab(function(o)
  local spokes, rings, radius = o.spokes or 8, o.rings or 3, o.radius
  local function point(spoke, share)
    local angle = (spoke + 0.5) * 2 * math.pi / spokes
    return { math.cos(angle) * radius * share, math.sin(angle) * radius * share, 0 }
  end
  local function line(name, points) return object(name) { LineRenderer { points = points, worldSpace = false } } end
  return {
    each(spokes // 2, function(spoke) return line("Spoke", { point(spoke, 1), point(spoke, -1) }) end),
    each(rings, function(ring)
      return line("Ring", each(spokes + 1, function(spoke) return point(spoke, ring / (rings + 0.7)) end))
    end),
  }
end)

return props
