-- The green below the lighthouse, where Ollie's ball is stuck, and the jetty with the captain's boat.
local nature, pickups, characters = import "prefabs/nature", import "prefabs/pickups", import "prefabs/characters"
local layout, things, palette = import "scenes/beach/layout", import "scenes/beach/things", import "models/palette"
local seaside, effects, floating = import "models/seaside", import "prefabs/effects", import "prefabs/floating"
local ground = layout.ground_of(layout.green)

local TOP = layout.GREEN
local EMOTE = "Demo0.3/Tutorial/Emote"

local lighthouse = things.lighthouse "Lighthouse" {
  at = { -17, TOP, 14 }, rotation = -35,
  object "Lamp" { at = { 0, seaside.lamp_height, 0 }, effects.halo("#fff0a0", 30) },
  each(12, function(i)
    local y, turn = i * 3.6, math.rad(228 - i * 5)
    local out = seaside.shaft_radius(y) + 1.4
    return pickups.coin "Coin" { at = { math.sin(turn) * out, y, math.cos(turn) * out } }
  end),
  pickups.collectible "Morning Dew" { at = { 4.5, seaside.gallery_height, -5.5 }, name = "Morning dewdrop", shape = "dewdrop", color = "#6fd6ff" },
}

-- The ball lies on two threads, and falls when either is cut. Until then webs pass through it, so that they find the threads.
local LINE, HALF, APART = 6.5, 6.5, 1.7

local function line(z)
  return object "Line" { LineRenderer { points = { { -HALF, LINE, z }, { HALF, LINE, z } }, worldSpace = false } }
end

local posts = MergedMesh {
  mirror = true,
  CylinderMesh { radius = 0.55, height = LINE + 2, round = 0.2, sides = 8, at = { HALF + 0.5, LINE / 2, 0 }, color = palette.bark_dark, top = palette.bark },
  BoxMesh { size = { 0.9, 0.9, APART * 2 + 1.6 }, round = 0.3, at = { HALF + 0.5, LINE, 0 }, color = palette.wood_ring },
}

local washing_line = object "Washing Line" {
  at = { 14, TOP, -7 }, rotation = 38,
  nature.prop("Wood", function() return { mesh = posts } end) "Posts" {},
  object "Silk" { InitialWeb {}, line(-APART), line(APART) },
  things.target "Thread Target" { at = { -3.3, LINE, -APART }, radius = 1.6 },
  object "Ball" {
    at = { 1.4, LINE + 2.4, 0 }, rotation = { 20, 0, 35 }, layer = "Spider", tag = "Beach ball",
    MeshRenderer { mesh = seaside.ball(2.6, palette.red, palette.white, palette.yellow, palette.teal, palette.white, palette.blue), material = things.plastic },
    SphereCollider { radius = 2.6, bounciness = 0.6 }, Rigidbody { mass = 0.3, drag = 0.4, angularDrag = 2 }, MovableObject {},
    floating.floats { mass = 0.3, points = floating.corners(1, 0, 1), draught = 0.3 },
  },
  things.zone "Lawn" {
    at = { 0, 1, 0 }, size = { 60, 3, 60 }, notices = "Beach ball",
    on_enter = {
      call(ref ".", "SetActive", false), call(ref "Ball", "layer", "Movable"), call("DialogueSystem.SetVariable", "Beach.Ball", true),
      call(ref "Ollie", "SpiderEmotes.PerformEmote", "Celebrate"), effects.fire "Ball Burst", things.tell "cut",
    },
  },
  things.confetti("Ball Burst", { 0, 3, 0 }),
  characters.baby "Ollie" { at = { 9.5, 0, -4 }, rotation = 200, size = 0.6, color = "#8fd8ff", talk = "Beach/Ollie" },
}

local rocking = AnimationClip {
  loop = true, { member = "localEulerAngles", { 0, { 0, 0, -2 } }, { 2.2, { 1, 0, 2 } }, { 4.4, { 0, 0, -2 } } },
}

local DECK = 3

local jetty = object "Jetty" {
  at = { 20, DECK, 45 }, rotation = 17,
  things.pier "Planks" { length = 30, drop = 12 },
  characters.ant "Captain" {
    at = { 0, 0, 13 }, rotation = 180, size = 1.15, wear = { "scarf", "moustache" }, talk = "Beach/Captain",
    marker = { { quest = "Beach/Voyage", entry = 1, icon = "sailing" }, { quest = EMOTE, entry = 1, icon = "mood" }, { quest = EMOTE, entry = 2 } },
    -- The voyage's pin makes way while the fare is due.
    QuestListener { quest = EMOTE, onActive = call(ref "Marker1", "SetActive", false), onSuccess = call(ref "Marker1", "SetActive", true) },
  },
  object "Mooring" {
    at = { -11.5, -DECK, 24 }, rotation = -12,
    things.boat "Boat" { Animator { { name = "Rocking", clip = rocking } } },
  },
  things.flag "Jetty Flag" { at = { 4.4, 1.5, 28.8 }, color = palette.teal },
}

return object "Green" (merge(layout.green.placement, {
  things.spot "Green Spot" { at = { 1, TOP, -16 } },
  things.spot "Door Spot" { at = { 0, TOP, 4 } },
  object "SkipTutorialRespawnPoint" { at = { 1, TOP, -14 } },
  lighthouse, washing_line, jetty,
  pickups.coins "Jetty Coins" { from = ground(9, 14, 1.6), to = ground(12, 22, 1.6), count = 3 },
  things.bunting "Bunting" { at = { -10, TOP + 24, 15 }, to = { 41.3, 0, -4.8 } },
  nature.palm "Green Palm" { at = { 28, TOP, 9 }, rotation = -20, scale = 0.85 },
  nature.palm "Pier Palm" { at = { -22, TOP, -19 }, rotation = 150, scale = 0.8 },
  nature.daisy "Daisy" { at = { -13, TOP, -16 }, rotation = 140, scale = 0.8 },
  nature.tulip "Tulip" { at = { -24, TOP, -6 }, scale = 0.8 },
  nature.daisy "Pink Daisy" { at = { 0, TOP, 27 }, rotation = 170, color = palette.pink, scale = 0.8 },
  nature.bush "Door Bush" { at = { -26, TOP, 2 } },
  nature.bush "Bush" { at = { 28, TOP, -2 }, seed = 2, scale = 0.9 },
  nature.tuft "Tuft" { at = { 23, TOP, -20 } },
  nature.tuft "Other Tuft" { at = { -10, TOP, -28 }, seed = 2, scale = 0.8 },
  things.sunshade "Captain's Sunshade" { at = ground(38, 30), rotation = { 6, 0, 8 }, color = palette.teal, scale = 0.8 },
  things.crab "Jetty Crab" { at = ground(32, 39), rotation = 220, scale = 0.7, speed = 1.3 },
}))
