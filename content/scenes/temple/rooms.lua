-- Inside: the hall of embers, the round of levers, and three vaults. A vault opens to the two levers whose
-- colours mix into its own.
local nature, pickups, props = import "prefabs/nature", import "prefabs/pickups", import "prefabs/props"
local puzzles, elements, effects = import "prefabs/puzzles", import "prefabs/elements", import "prefabs/effects"
local characters, palette, treasures = import "prefabs/characters", import "models/palette", import "models/treasures"
local temple, relics, machines = import "models/temple", import "models/relics", import "models/machines"
local land, fittings, quests = import "scenes/temple/land", import "scenes/temple/fittings", import "scenes/temple/quests"
local PITCH, HEIGHT, DOOR = temple.PITCH, temple.HEIGHT, temple.DOOR
local VIOLET, ORANGE, GREEN = "#b07cff", palette.orange, "#5fd67a"

--- `doors` lists the headings with a doorway; `glow` is the light that shines from `heart`.
local room = prefab(function(o)
  local doors = {}
  for _, heading in ipairs(o.doors) do doors[heading] = true end
  local model, light = temple.room(doors, o.color, o.shaft), { _HeartColor = o.glow, _Heart = o.heart }
  local function lit(mesh, shader)
    return MeshRenderer { mesh = mesh, material = Material { shader = shader, properties = light }, castShadows = false }
  end
  local box = { center = { 0, HEIGHT / 2 - 0.5, 0 }, size = { 46, HEIGHT + 3, 46 } }
  local doorways = each(o.doors, function(heading)
    return { math.sin(math.rad(heading)) * 23, DOOR / 2, math.cos(math.rad(heading)) * 23 }
  end)
  return merge(fittings.solid(model.solid), {
    Enclosure(merge(box, { doorways = merge(doorways, { o.shaft and { 0, HEIGHT + 1, 0 } }), doorwaySize = DOOR })),
    not o.shaft and object "Sealed" { Enclosure(box) }, -- Until its door moves.
    object "Ceiling" { lit(model.ceiling, "lamplit_plain") },
    lit(model.walls, "lamplit"),
    object "Ornaments" { lit(model.ornaments, "lamplit_plain") },
    each(4, function(i) return fittings.flame "Flame" { at = { i % 2 * 34 - 17, 7, (i - 1) // 2 * 34 - 17 } } end),
  })
end)

local lamp = nature.prop("Stone", function() return { mesh = relics.hanging_lamp } end, fittings.shiny)
local bubble = Material { shader = "glass", color = "#ffffff40", rim = 1.5, glow = 0.6 }

--- A gem that counts as safe while four knots of web are near it.
local guarded_gem = prefab(function(o)
  local function safe(is) return {
    call(ref "Ward", "SetActive", is), quests.note(quests.GEMS, ("Set('Temple.%s', %d)"):format(o.kind, is and 1 or 0)),
  } end
  return merge(fittings.solid(relics.gem_stand), {
    MeshRenderer { mesh = relics.gem_stand, material = fittings.shiny },
    object "Jewel" {
      at = { 0, 5.6, 0 }, scale = 1.7, ConstantRotation { axis = "Y", rotationType = "Local", speed = 40, updateMode = "Frame" },
      MeshRenderer { mesh = treasures.gem(o.color), material = fittings.radiant }, effects.twinkle(o.color, 2),
    },
    object "Halo" { at = { 0, 5.6, 0 }, effects.halo(o.color, 13) },
    object "Watch" {
      at = { 0, 4.5, 0 }, scale = 19,
      WebJointTrigger {
        layerMask = "WebJoint", webJointsNeeded = 4,
        onIncrement = merge(safe(true), { effects.play_sound "Chime" }), onDecrement = safe(false),
      },
    },
    object "Ward" {
      active = false, at = { 0, 5.6, 0 },
      MeshRenderer { mesh = SphereMesh { radius = 2.9, detail = 3 }, material = bubble, castShadows = false },
      effects.stars(o.color, { playOnEnable = true, burst = 40, speed = { 10, 20 } }),
    },
    fittings.chime,
    fittings.pin "Pin" { at = { 0, 7, 0 }, quest = quests.GEMS, entry = o.entry, icon = "security" },
  })
end)

local function vault_door(name, heading, color, on, off)
  return object(name .. " Side") {
    rotation = heading,
    puzzles.sliding_door(name .. " Door") {
      at = { 0, 0, PITCH / 2 }, width = DOOR, height = DOOR, color = color, stayOpen = true,
      activatorsTrue = { ref(on[1] .. " Lever"), ref(on[2] .. " Lever") }, activatorsFalse = { ref(off .. " Lever") },
      on_ajar = call(ref(name .. " Vault/Sealed"), "SetActive", false),
      on_open = quests.note(quests.GEMS, "Add('Temple.Vaults', 1)"),
    },
  }
end

local arch = machines.doorway(DOOR, DOOR, palette.yellow)

local embers = room "Hall of Embers" {
  at = { 0, 0, -PITCH }, doors = { 0, 180 }, color = palette.red, glow = { 1, 0.55, 0.1 }, heart = { 0, 4, 0 },
  elements.fire "Embers" { at = { 0, 0, 3 }, size = { 43, 16 }, respawn = ref "Before the Embers" },
  object "Before the Embers" { at = { 0, 0.3, -12 } },
  lamp "Lamp" { at = { 0, HEIGHT, 3 } },
  nature.column "Stepping Stone" { at = { -2, -1, -1 }, height = 3, broken = true, moss = false },
  nature.column "Stepping Stone" { at = { 2, -1, 7 }, height = 3.4, broken = true, moss = false },
  pickups.coins "Stone Coins" { from = { -2, 5, -1 }, to = { 2, 5.4, 7 }, count = 3, arch = 2 },
  pickups.coins "Wall Coins" { from = { 20.4, 5, -8 }, to = { 20.4, 5, 13 }, count = 6, arch = 4 },
  pickups.coins "Ceiling Coins" { around = { 0, HEIGHT - 1.6, 3 }, radius = 8, count = 6 },
  object "Inner Arch" (merge(fittings.solid(arch), { at = { 0, 0, PITCH / 2 }, MeshRenderer { mesh = arch } })),
}

local round = room "Round of Levers" {
  doors = { 0, 90, 180, 270 }, shaft = true, color = temple.NIGHT, glow = { 0.6, 0.6, 0.45 }, heart = { 0, 9, 0 },
  fittings.mosaic "Mosaic" { radius = 6.5, color = temple.NIGHT },
  characters.spider "Vesper" {
    active = false, at = { -7, 0, -10 }, rotation = 150, color = "#cdbfe8", leg_color = "#8f7cc4", wear = { "glasses", "flower" },
    talk = "Temple/Vesper", marker = { { quest = quests.GEMS }, { quest = quests.GEMS, entry = 5 } },
  },
  puzzles.lever "Red Lever" { at = { -10, 0, 10 }, color = palette.red },
  puzzles.lever "Yellow Lever" { at = { 0, 0, 10.5 }, color = palette.yellow },
  puzzles.lever "Blue Lever" { at = { 10, 0, 10 }, color = "#4a8cf7" },
  vault_door("Violet", 270, VIOLET, { "Red", "Blue" }, "Yellow"),
  vault_door("Orange", 0, ORANGE, { "Red", "Yellow" }, "Blue"),
  vault_door("Green", 90, GREEN, { "Yellow", "Blue" }, "Red"),
}

local function around_the_walls(count, make)
  return each(count, function(i)
    local angle = math.rad(25 + (i - 1) / (count - 1) * 310)
    local x, z = math.sin(angle), -math.cos(angle)
    local reach = math.min(18.5 / math.max(math.abs(x), math.abs(z)), 19)
    return make(i, { at = { x * reach, 0, z * reach }, rotation = i * 77, scale = 0.75 + i * 7 % 5 * 0.1 })
  end)
end

local violet = room "Violet Vault" {
  at = { -PITCH, 0, 0 }, doors = { 90 }, color = VIOLET, glow = { 0.55, 0.4, 0.9 },
  fittings.mosaic "Mosaic" { radius = 8.4, color = VIOLET },
  guarded_gem "Violet Gem" { kind = "violet", color = VIOLET, entry = 2 },
  object "Mushrooms" {
    rotation = -90,
    around_the_walls(12, function(i, place)
      local color = i % 2 == 0 and "#c08cff" or "#6fe0e8"
      return (i % 3 == 0 and nature.bell_mushroom or nature.small_mushrooms) "Mushroom" (merge(place, { color = color, glow = 0.6 }))
    end),
  },
  props.pot "Vault Pot" { at = { 12, 1.5, 12 } },
}

local orange = room "Orange Vault" {
  at = { 0, 0, PITCH }, doors = { 180 }, color = ORANGE, glow = { 0.9, 0.55, 0.1 },
  guarded_gem "Orange Gem" { kind = "orange", color = ORANGE, entry = 3 },
  object "Before the Moat" { at = { 0, 0.3, -19 } },
  each(4, function(i)
    return object "Moat" { rotation = i * 90, elements.fire "Coals" { at = { 2.2, 0, 10.2 }, size = { 20, 4.4 }, respawn = ref "Before the Moat" } }
  end),
  pickups.coins "Moat Coins" { from = { -10, 1.6, 17 }, to = { 10, 1.6, 17 }, count = 5 },
}

local green = room "Green Vault" {
  at = { PITCH, 0, 0 }, doors = { 270 }, color = GREEN, glow = { 0.35, 0.85, 0.4 }, heart = { 0, 15, 0 },
  fittings.mosaic "Mosaic" { radius = 8, color = "#3aa57c" },
  guarded_gem "Green Gem" { at = { 0, HEIGHT, 0 }, rotation = { 180, 0, 0 }, kind = "green", color = GREEN, entry = 4 },
  object "Weeds" {
    rotation = 90,
    around_the_walls(12, function(i, place) return ({ nature.tuft, nature.clover, nature.bush })[i % 3 + 1] "Weed" (place) end),
  },
  each(4, function(i) return object "Creeper" { rotation = i * 90, fittings.ivy "Ivy" { at = { 9, 23, 21.2 }, seed = i % 2 + 1 } } end),
  pickups.coins "Climbing Coins" { from = { 20.4, 4, 0 }, to = { 20.4, 20, 0 }, count = 5 },
}

return object "Rooms" { at = land.centre, embers, round, violet, orange, green }
