-- Coins, collectibles, checkpoints and baby spiders; docs/world.md lists their options.
local treasures, palette, effects = import "models/treasures", import "models/palette", import "prefabs/effects"
local overhead = import "prefabs/characters/overhead"

local pickups = {}

local shiny = Material { gloss = 0.35, rim = 0.5 }
local HOVER = 1.6

local function spin(speed) return ConstantRotation { axis = "Y", speed = speed, updateMode = "Frame", randomStartingRotation = true } end

--- Floats where it is put. `amount` above 1 makes a larger one.
pickups.coin = prefab(function(o)
  local amount = o.amount or 1
  return {
    layer = "Trigger",
    SphereCollider { radius = 1.3, isTrigger = true },
    InteractableCoin { coinAmount = amount, coinCollectionEffectPrefab = ref "Glint", collectSound = "event:/game/general/coin" },
    object "Disc" {
      scale = amount > 1 and 1.6 or 1, spin(150),
      MeshRenderer { mesh = treasures.coin, material = shiny, drawDistance = 95 },
    },
    object "Glint" {
      active = false,
      effects.stars(palette.yellow, { playOnEnable = true, burst = 9, size = { 0.45, 0.9 } }),
      FeedbackPlayer { playOnEnable = true, unscaledTime = false, { delay = 1, call = call(ref ".", "Destroy") } },
    },
  }
end)

local function coin_at(point, land)
  return pickups.coin "Coin" { at = land and { point.x, land:HeightAt(point.x, point.z) + HOVER, point.z } or point }
end

--- `count` coins from `from` to `to` that rise by `arch` midway, or in a circle of `radius` about `around`.
--- With `on`, a terrain, they hover over the ground.
pickups.coins = prefab(function(o)
  local count, land, radius, arch = o.count or 5, o.on, o.radius, o.arch or 0
  local function place(p) return p.x and p or vec(p[1], #p == 3 and p[2] or 0, p[#p]) end
  local from, to = place(o.from or o.around or { 0, 0, 0 }), place(o.to or { 0, 0, 0 })
  return { each(count, function(i)
    local share, angle = (i - 1) / math.max(count - 1, 1), i / count * 2 * math.pi
    if radius then return coin_at(from + vec(math.sin(angle), 0, math.cos(angle)) * radius, land) end
    return coin_at(from + (to - from) * share + vec(0, 4 * arch * share * (1 - share), 0), land)
  end) }
end)

local bob = AnimationClip {
  loop = true,
  { member = "localPosition", { 0, { 0, 2.1, 0 } }, { 1.2, { 0, 2.7, 0 } }, { 2.4, { 0, 2.1, 0 } } },
}

--- Hovers over its origin until the player takes it. `name` is a field of the text tables.
pickups.collectible = prefab(function(o)
  local color, on_collect = o.color or palette.violet, o.on_collect
  local function own(operation) return call(ref ".", "InteractableCollectible." .. operation) end
  return {
    layer = "Trigger",
    SphereCollider { radius = 2.2, center = { 0, 1.5, 0 }, isTrigger = true },
    InteractableCollectible {
      item = ref "Item", collectibleSO = CollectibleSO { displayName = o.name },
      interactionPrompt = ref "Prompt", defaultButton = ref "DefaultButton", mobileButton = ref "MobileButton",
      onInteractEvent = merge({ own "ShowCollectNotification", own "CollectItem", effects.fire "Stars" },
        on_collect and on_collect.member and { on_collect } or on_collect),
    },
    object "Item" {
      at = { 0, 2.1, 0 }, spin(70),
      Timeline { playOnStart = true, clip = bob },
      MeshRenderer { mesh = o.mesh or treasures[o.shape or "gem"](color), material = shiny },
      effects.twinkle(color, 1.8), object "Halo" { effects.halo(color, 7) },
    },
    object "Stars" { at = { 0, 2.4, 0 }, effects.stars(color, { burst = 24 }) },
    object "Overhead" { at = { 0, 4.2, 0 }, overhead.prompt "pan_tool" },
  }
end)

--- A bud that opens into a light when the player walks by, who then comes back to it after a mishap.
pickups.checkpoint = prefab(function()
  return {
    layer = "Trigger",
    MeshRenderer { mesh = treasures.bud }, SphereCollider { radius = 5, isTrigger = true },
    Checkpoint { resetPosition = ref "Spot" },
    TriggerListener { onEnter = { call("GameController.SetRespawnPosition", ref "Spot"), effects.fire "Stars" } },
    object "Flower" { layer = "Decoration", MeshRenderer { mesh = treasures.stem } },
    object "Stars" { at = { 0, 5, 0 }, effects.stars(palette.yellow) },
    object "Spot" { at = { 0, 0.2, -2 } },
  }
end)

--- Holds all checkpoints of a level. The first starts out reached.
pickups.checkpoints = prefab(function()
  return {
    CheckpointController { checkpointContainer = ref ".", checkpointSound = ref "." },
    SoundEmitter { event = "event:/game/general/checkpoint" },
  }
end)

--- A baby spider with the options `baby` at each of `places`, made when the level loads.
pickups.nursery = prefab(function(o)
  return {
    BabySpiderSpawner { babySpiderPrefab = ref "Baby", spawnPositions = ref "Places" },
    object "Places" { each(o.places, function(place, i) return object "Place" { at = place, rotation = i * 137 } end) },
    import("prefabs/characters").baby "Baby" (merge(o.baby, { active = false })),
  }
end)

return pickups
