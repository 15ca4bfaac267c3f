-- The end of the journey: the Evening Star is carried up the chimney and set into the golden web. Night
-- falls, fireworks rise, and everybody says goodbye.
local pickups, puzzles, elements = import "prefabs/pickups", import "prefabs/puzzles", import "prefabs/elements"
local characters, cutscene, effects = import "prefabs/characters", import "prefabs/cutscene", import "prefabs/effects"
local temple, relics, treasures = import "models/temple", import "models/relics", import "models/treasures"
local land, fittings, quests = import "scenes/temple/land", import "scenes/temple/fittings", import "scenes/temple/quests"
local palette, nature = import "models/palette", import "prefabs/nature"
local SUMMIT, SHAFT, STAR = temple.SUMMIT, temple.SHAFT, "#7ff0e0"
local HUB = vec(0, SUMMIT + relics.WHEEL + 5, 17)

local function show(name, shown) return call(ref(name), "SetActive", shown ~= false) end

local chimney = {
  QuestListener { quest = quests.BEACON, onActive = { show "Offering", call(ref "Hatch", "SlidingDoor.OpenDoor") } },
  object "Offering" {
    active = false,
    pickups.collectible "Evening Star" {
      name = "Evening Star", color = STAR, scale = 1.3,
      on_collect = { call("DialogueSystem.CompleteEntry", quests.BEACON, 1), show "Chimney Wind", show "Party" },
    },
  },
  fittings.pin "Star Pin" { at = { 0, 5, 0 }, quest = quests.BEACON, entry = 1 },
  elements.updraught "Chimney Wind" { active = false, height = SUMMIT + 5, radius = 5, speed = 20, vent = false },
  pickups.coins "Chimney Coins" { from = { 0, 28, 0 }, to = { 0, 50, 0 }, count = 6 },
  object "Hatch" {
    at = { 0, SUMMIT - 0.9, 0 },
    SlidingDoor {
      door = ref "Lid", openPosition = { SHAFT * 2 + 0.4, 0, 0 }, speed = 6,
      doorMoveSound = ref "Rumble", doorOpenSound = ref "Opened", doorClosedSound = ref "Opened",
    },
    object "Lid" {
      layer = "Ground", Rigidbody { isKinematic = true }, BoxCollider { size = { SHAFT * 2, 1, SHAFT * 2 } },
      MeshRenderer { mesh = BoxMesh { size = { SHAFT * 2, 1, SHAFT * 2 }, color = temple.TRIM } }, EnvironmentMaterial { mat = "Stone" },
      fittings.mosaic "Mosaic" { at = { 0, 0.5, 0 }, radius = 5.6 },
    },
    effects.sound("Rumble", "puzzle/door_move"), effects.sound("Opened", "puzzle/door_open"),
  },
}

local function jewel(mesh, offset, size)
  return object "Jewel" {
    at = offset, scale = size, ConstantRotation { axis = "Y", speed = 45, updateMode = "Frame" },
    MeshRenderer { mesh = mesh, material = fittings.radiant },
  }
end

local wheel = {
  object "Golden Web" (merge(fittings.solid(relics.wheel), {
    at = { 0, SUMMIT, HUB.z }, MeshRenderer { mesh = relics.wheel, material = fittings.shiny },
  })),
  object "Beacon" {
    active = false, at = HUB + vec(0, 0, -2),
    jewel(treasures.gem(STAR), 0, 4.6),
    each(8, function(i)
      local angle, color = i * math.pi / 4, ({ "#b07cff", palette.orange, "#5fd67a", palette.pink })[i % 4 + 1]
      return jewel(treasures.star(color), vec(math.sin(angle), math.cos(angle), 0) * relics.WHEEL * 0.72, 1.5)
    end),
    effects.stars(STAR, { playOnEnable = true, burst = 80, speed = { 30, 70 }, size = { 2, 4 }, lifetime = { 1, 2 } }),
    object "Halo" { effects.halo(STAR, 40) },
    object "Glitter" { effects.twinkle(palette.flame, 16, { rate = 24, size = { 1.2, 2.6 } }) },
    SoundEmitter { event = "event:/game/puzzle/solved", playOnEnable = true },
  },
  each({ -1, 1 }, function(side)
    return {
      fittings.brazier "Summit Brazier" { at = { side * 17.5, SUMMIT, -17.5 }, scale = 0.8 },
      nature.column "Summit Column" { at = { side * 18, SUMMIT, -6 }, height = 20, scale = 0.5 },
      fittings.garland "Summit Garland" { at = { side * 18, SUMMIT + 10, -6 }, rotation = -90 - side * 12, length = 23 },
      nature.blossoms "Summit Flowers" { at = { side * 17, SUMMIT, 14 }, color = "#ffc2dc" },
    }
  end),
  object "Hatch Rim" { at = { 0, SUMMIT, 0 }, MeshRenderer { mesh = relics.hatch_rim, material = fittings.shiny, castShadows = false } },
}

local guests = { "Vesper Aloft", "Bolt Aloft", "Kepi Aloft", "Dozy Aloft", "Tot", "Dot" }
local function everybody(emote)
  return each(guests, function(name) return call(ref(name), "SpiderEmotes.PerformEmote", emote) end)
end

local party = object "Party" {
  active = false, at = { 0, SUMMIT, 0 },
  object "Arrival" {
    at = { 0, 8, 0 }, layer = "Trigger", BoxCollider { size = { 46, 16, 46 }, isTrigger = true },
    TriggerListener { onEnter = merge({ call("DialogueSystem.CompleteEntry", quests.BEACON, 2), show("Arrival", false) }, everybody "Hi") },
  },
  puzzles.lever "Beacon Lever" {
    at = { 0, 0, 12 }, color = STAR,
    on_activate = call("DialogueSystem.Run", "if not Get('Temple.Lit') then Set('Temple.Lit', true) Signal('Temple/Lit') end"),
    fittings.pin "Pin" { at = { 0, 5, 0 }, quest = quests.BEACON, entry = 3 },
  },
  characters.spider "Vesper Aloft" {
    at = { -9, 0, 2 }, rotation = 150, color = "#cdbfe8", leg_color = "#8f7cc4", wear = { "glasses", "flower" }, talk = "Temple/Summit",
  },
  characters.ant "Bolt Aloft" { at = { 9, 0, 3 }, rotation = 210, wear = "hard_hat" },
  characters.fly "Kepi Aloft" { at = { 12.5, 0, -2.5 }, rotation = 240, wear = "glasses" },
  characters.bee "Dozy Aloft" { at = { -13, 0, -2.5 }, rotation = 120, wear = "acorn_cap" },
  characters.baby "Tot" { at = { -5, 0, 9.5 }, rotation = 170 },
  characters.baby "Dot" { at = { 5, 0, 9.5 }, rotation = 190, color = "#8fd8ff" },
}

local function mortar(x, y, z, height, colors)
  return elements.fireworks "Mortar" { at = { x, y, z }, height = height, every = 1.3, colors = colors }
end

local function darken(member, to) return { target = ref "Sun", member = "Environment." .. member, to = to, duration = 5 } end

local finale = {
  object "Fireworks" {
    active = false,
    mortar(-25.5, 47, 20, 36, { palette.pink, "#c08cff" }), mortar(25.5, 47, 20, 36, { STAR, "#8fc0ff" }),
    mortar(-44, 7, 40, 66, { palette.yellow, palette.orange }), mortar(44, 7, 40, 66, { "#7dff9a", palette.yellow }),
    mortar(0, 38, 33, 70), mortar(-32.5, 38, -10, 34, { palette.red, palette.yellow }), mortar(32.5, 38, -10, 34, { palette.pink, STAR }),
  },
  object "Nightfall" {
    FeedbackPlayer {
      unscaledTime = false,
      darken("skyColor", "#15124a"), darken("horizonColor", "#6a4aa8"), darken("cloudColor", "#7f6cc0"), darken("sunColor", "#c4bcf8"),
      darken("deepWater", "#262a7c"), darken("shallowWater", "#3f8cc0"),
    },
  },
  cutscene "Finale" {
    seconds = 12, look = { HUB, HUB + vec(0, 2, 0), HUB + vec(0, -4, 0) },
    track = { { -6, SUMMIT + 7, -24 }, { -20, SUMMIT + 12, -48 }, { -6, SUMMIT + 14, -74 }, { 34, SUMMIT + 10, -84 } },
    signals = {
      { at = 0.2, call(ref "Nightfall", "FeedbackPlayer.Play"), show("Chimney Wind", false), call(ref "Hatch", "SlidingDoor.CloseDoor") },
      merge({ at = 1.2, show "Beacon" }, everybody "Celebrate"),
      { at = 1.6, show "Fireworks" },
    },
    on_end = {
      call(ref "Player", "BodyMovement.Respawn", land.centre + vec(0, SUMMIT, 0), 180),
      show "Curtain Call", call(ref "Farewell", "ConversationTrigger.Start"),
    },
    SignalListener { signal = "Temple/Lit", onSignal = call(ref ".", "Timeline.Play") },
  },
  object "Curtain Call" {
    active = false, at = { 0, SUMMIT + 3, -18 }, rotation = { -6, 0, 0 }, VirtualCamera { priority = 15, fieldOfView = 74 },
  },
  object "Farewell" {
    ConversationTrigger { conversation = "Temple/Farewell", onEnd = call(ref ".", "FeedbackPlayer.Play") },
    -- The reward, and a last look at the sky, before the window covers them.
    FeedbackPlayer {
      unscaledTime = false,
      { call = merge({ call("DialogueSystem.SetQuestState", quests.BEACON, "Success") }, everybody "Applause") },
      { delay = 6, call = call "GameController.LevelFinished" },
    },
  },
}

return object "Summit" { at = land.centre, chimney, wheel, party, finale }
