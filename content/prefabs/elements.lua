-- Wind, fire, fireworks and what the wind turns; docs/world.md lists sizes and options.
local machines, palette, sprites = import "models/machines", import "models/palette", import "models/sprites"
local effects, once, dice = import "prefabs/effects", import "lib/once", import "lib/dice"

local elements = {}

local shiny = Material { gloss = 0.2, rim = 0.4 }

local function solid(mesh, surface)
  return { layer = "Ground", MeshRenderer { mesh = mesh }, MeshCollider { mesh = mesh }, EnvironmentMaterial { mat = surface } }
end

--- A column of rising air over a vent. A spider that jumps in is carried a little above `height`.
elements.updraught = prefab(function(o)
  local height, radius, speed = o.height or 30, o.radius or 4.5, o.speed or 14
  local stream = { playOnEnable = true, looping = true, spread = 1, extent = { radius * 0.8, 0, radius * 0.8 } }
  return {
    o.vent ~= false and object "Vent" { scale = radius, layer = "Decoration", MeshRenderer { mesh = machines.vent } },
    object "Wind" {
      at = { 0, 1, 0 }, layer = "Trigger",
      CapsuleCollider { radius = radius, height = height + radius, center = { 0, (height - radius) / 2 - 1, 0 }, isTrigger = true },
      WindArea { forceMagnitude = 2400, playerMultiplier = 1.25, maxVelocity = speed, windParticleSystem = ref "Streaks" },
      SoundEmitter { event = "event:/ambience/updraught", playOnEnable = true },
      object "Streaks" {
        ParticleSystem(merge(stream, {
          rate = 26, speed = { 16, 22 }, lifetime = height / 19, size = { 0.14, 0.26 }, stretch = 0.2, alphaOverLife = { 0, 0.8, 0.7, 0.6, 0 },
        })),
        object "Petals" {
          ParticleSystem(merge(stream, {
            rate = 9, speed = { 9, 12 }, lifetime = height / 10, size = { 0.6, 1 }, spin = { -320, 320 }, wander = 1.4,
            texture = sprites.petal, colors = { palette.pink, palette.white, palette.leaf_light },
          })),
        },
        object "Gusts" {
          ParticleSystem(merge(stream, {
            rate = 1.6, extent = 0, speed = 12, lifetime = height / 12, size = radius * 2, facing = "Up", texture = sprites.ring,
            sizeOverLife = { 0.75, 1, 1.15 }, alphaOverLife = { 0, 0.4, 0.25, 0.15, 0 },
          })),
        },
      },
    },
  }
end)

local coals = once(function(x, z)
  local roll, parts = dice(math.floor(x + z)), {
    BoxMesh { size = { x, 1.2, z }, round = 0.55, cell = 1.5, color = "#ff6a2a", mottle = 0.3, bumpSize = 1.5, glow = 1, at = { 0, -0.25, 0 } },
  }
  local function lump(px, pz, size, color, top)
    parts[#parts + 1] = RockMesh {
      size = { size, size * 0.55, size * roll(0.8, 1.1) }, detail = 1, seed = #parts, rotation = roll(0, 360), at = { px, 0.35, pz }, color = color, top = top,
    }
  end
  local columns, rows = math.ceil(x / 2.1), math.ceil(z / 2.1)
  for column = 0, columns do
    for row = 0, rows do
      local px, pz = (column / columns - 0.5) * x, (row / rows - 0.5) * z
      if column % columns == 0 or row % rows == 0 then
        lump(px, pz, roll(2.3, 2.9), "#6f6780", palette.stone_dark)
      else
        lump(px + roll(-0.4, 0.4), pz + roll(-0.4, 0.4), roll(1.4, 2.1), "#ff4a24", "#3a2733")
      end
    end
  end
  return MergedMesh(parts)
end)

--- A bed of burning coals, `size` = { x, z }. Touching it sends the player to `respawn`, a ref, or else to
--- where it last stood safely.
elements.fire = prefab(function(o)
  local x, z = table.unpack(o.size or { 10, 10 })
  local area = { playOnEnable = true, looping = true, shape = "Box", extent = { x / 2 - 1.2, 0, z / 2 - 1.2 } }
  return {
    layer = "Ground",
    MeshRenderer { mesh = coals(x, z) }, BoxCollider { size = { x - 1, 1.4, z - 1 } },
    InstantKillSurface { respawnPosition = o.respawn }, EnvironmentMaterial { mat = "Stone" },
    SoundEmitter { event = "event:/ambience/fire", playOnEnable = true },
    object "Flames" {
      at = { 0, 1.1, 0 },
      ParticleSystem(merge(area, {
        rate = math.min(x * z * 0.4, 150), lifetime = { 0.6, 1.1 }, speed = { 1.5, 3.5 }, spread = 8, wander = 0.2, size = { 1.8, 3.2 },
        sizeOverLife = { 0.3, 1, 0.7, 0 }, alphaOverLife = { 1 }, texture = sprites.flame, colors = { "#ffffff", "#ffd9b0", "#ffb090" },
      })),
    },
    object "Sparks" {
      at = { 0, 2, 0 },
      ParticleSystem(merge(area, {
        rate = math.min(x * z * 0.1, 40), lifetime = { 1.2, 2.2 }, speed = { 3, 6 }, wander = 0.8, size = { 0.15, 0.3 }, colors = { palette.flame, palette.orange },
      })),
    },
  }
end)

local mortar = MergedMesh {
  LatheMesh {
    { 0.9, -0.3, palette.red }, { 0.9, 0.9 }, { 0.9, 0.9, palette.cream }, { 0.9, 1.6 }, { 0.9, 1.6, palette.red }, { 0.9, 2.4 },
    { 1.1, 2.5, palette.yellow }, { 1.1, 2.9 }, { 0.75, 2.9 }, { 0.7, 2.2, "#3a2733" }, { 0, 2.2 },
  },
  RockMesh { size = { 1.4, 1, 1.1 }, detail = 1, at = { 0, 0.15, 1.25 }, around = 6, color = palette.stone_dark, top = palette.stone },
}

--- Launches rockets for as long as it is active: place it with `active = false` and switch it on to celebrate.
elements.fireworks = prefab(function(o)
  local colors, every = o.colors or { palette.pink, palette.yellow, palette.teal }, o.every or 2
  local climb = (o.height or 45) / 34
  return {
    MeshRenderer { mesh = mortar, material = shiny },
    RocketSpawner { RocketPrefab = ref "Rocket", spawnIntervalMin = every * 0.6, spawnIntervalMax = every * 1.4, angleMin = -16, angleMax = 16 },
    object "Rocket" {
      active = false,
      Rocket {
        trailEffect = ref "Trail", explosionEffect = ref "Burst", speed = 34, travelTimeMin = climb, travelTimeMax = climb, explosionDelay = 0.2,
      },
      SoundEmitter { event = "event:/game/props/rocket_launch", playOnEnable = true },
      FeedbackPlayer { playOnEnable = true, unscaledTime = false, { delay = climb + 0.2, call = effects.play_sound "Bang" } },
      effects.sound("Bang", "props/rocket_burst"),
      object "Trail" {
        ParticleSystem {
          looping = true, rate = 70, lifetime = { 0.3, 0.7 }, speed = { 0.5, 2 }, spread = 180, size = { 0.7, 1.3 }, sizeOverLife = { 1, 0 },
          texture = sprites.sparkle, colors = { palette.flame, "#ffffff", palette.orange },
        },
      },
      object "Burst" {
        ParticleSystem {
          burst = 110, spread = 180, speed = { 26, 34 }, drag = 2.2, gravity = 6, lifetime = { 1.2, 1.9 }, size = { 0.7, 1.1 }, stretch = 0.16,
          sizeOverLife = { 1, 1, 0.7, 0 }, colors = colors,
        },
        object "Glitter" { effects.stars("#fff3a0", { burst = 40, speed = { 8, 22 }, drag = 2, gravity = 4, lifetime = { 1.4, 2.6 }, size = { 1.4, 2.4 } }) },
        object "Flash" {
          ParticleSystem { burst = 1, speed = 0, lifetime = 0.3, size = 30, alphaOverLife = { 0.8, 0 }, texture = sprites.soft, material = effects.glow },
        },
      },
    },
  }
end)

--- A toy windmill 16 high that faces -z.
elements.pinwheel = prefab(function(o)
  return merge(solid(machines.pinwheel_stick, "Wood"), {
    object "Wheel" {
      at = { 0, 12, 0 },
      MeshRenderer { mesh = machines.pinwheel(o.color or palette.red, palette.cream), material = shiny },
      ConstantRotation { axis = "Z", rotationType = "Local", speed = o.speed or 130, updateMode = "Frame", randomStartingRotation = true },
    },
  })
end)

--- A mill 27 high whose sails can be ridden; `speed` is in degrees a second.
elements.windmill = prefab(function(o)
  return merge(solid(machines.mill_tower, "Stone"), {
    object "Sails" {
      at = { 0, 15, -5.6 }, layer = "Ground",
      MeshRenderer { mesh = machines.sails(o.color or palette.leaf) }, EnvironmentMaterial { mat = "Wood" },
      BoxCollider { size = { 4, 24, 0.7 } }, BoxCollider { size = { 24, 4, 0.7 } },
      Rigidbody { mass = 200, useGravity = false }, HingeJoint { axis = { 0, 0, 1 } },
      ConstantRotationRigidbody { axis = "Z", rotationType = "Local", speed = math.rad(o.speed or 16) * 50 },
    },
  })
end)

return elements
