-- The landmark in the middle of the island, the updraught beside it, and the picnic on top that ends the day.
local nature, village, elements = import "prefabs/nature", import "prefabs/village", import "prefabs/elements"
local pickups, characters, overhead = import "prefabs/pickups", import "prefabs/characters", import "prefabs/characters/overhead"
local palette, map = import "models/palette", import "scenes/meadow/map"
local on = map.on

local FOOT = vec(2, map.KNOLL, 22)
local TOP = FOOT + vec(0, 56, 0)

local function seat(bearing, fields)
  local turn = math.rad(bearing)
  return merge({ at = { math.sin(turn) * 7.5, 0, math.cos(turn) * 7.5 }, rotation = bearing + 180 }, fields)
end

-- The guests are up here as soon as all is ready, and leave their places below once the player is too high to see them go.
local guests = object "Guests" {
  active = false,
  characters.ant "Hostess" {
    at = { 3, 0, -3 }, rotation = 150, wear = "flower", talk = "Meadow/Picnic", on_talked = call(ref "Farewell", "FeedbackPlayer.Play"),
  },
  characters.spider "Guest Mabel" (seat(-30, { size = 1.5, color = "#c48be8", wear = { "bow", "glasses" } })),
  characters.fly "Guest Ferdi" (seat(50, { wear = "bow_tie" })),
  characters.ant "Guest Skipper" (seat(-110, { color = "#5a6fb8", wear = { "moustache", "acorn_cap" } })),
  each({ "#ffa8c5", "#ffd75e", "#8fd8ff" }, function(color, i) return characters.baby "Guest Baby" (seat(({ -72, -2, 20 })[i], { color = color, size = 0.6 })) end),
  village.treat "Cake" { at = { -0.5, 0, 1.5 }, is = "cake" },
  village.treat "Jam Jar" { at = { 3.4, 0, 2.4 }, is = "jam", scale = 0.7 },
  village.treat "Lemonade" { at = { -4, 0, -1 }, is = "lemonade", scale = 0.7 },
  object "Arrival" {
    layer = "Trigger", SphereCollider { radius = 16, isTrigger = true },
    TriggerListener {
      onEnter = each({ "Amelie", "Mabel", "Ferdi", "Skipper", "Momo", "Lulu", "Pip" }, function(name) return call(ref(name), "SetActive", false) end),
    },
  },
  object "Farewell" { FeedbackPlayer { unscaledTime = false, { delay = 1.5, call = call "GameController.LevelFinished" } } },
}

return object "Great Toadstool" {
  village.great_toadstool "Toadstool" { at = FOOT },
  each(5, function(i)
    local turn, out = i * 0.9 + 0.6, 10.4 - i * 0.85
    return nature.shelf_mushroom "Step" { at = FOOT + vec(math.sin(turn + 3) * out, i * 5, math.cos(turn + 3) * out), scale = 0.75 }
  end),
  pickups.collectible "Toadstool Star" { at = FOOT + vec(0, 43, -18), rotation = { 180, 0, 0 }, name = "Toadstool star", shape = "star", color = palette.yellow },
  pickups.coins "Under the Cap" { around = FOOT + vec(0, 41.8, 0), radius = 13, count = 10 },

  elements.updraught "Updraught" { at = on(26, -10), height = 70, radius = 5.5, speed = 20 },
  pickups.coins "In the Wind" { from = on(26, -10, 12), to = on(26, -10, 60), count = 7 },
  pickups.coins "To the Wind" { on = map.land, from = { 6, -34 }, to = { 18, -18 }, count = 4 },

  object "Picnic" {
    at = TOP,
    map.mood(2, { 0, 0, 0 }, 34),
    village.blanket "Blanket" { rotation = 25, color = palette.blue, pale = "#bcd8ff", solid = false },
    village.bunting "Picnic Flags" { at = { -4, -0.3, 6 }, rotation = -35, span = 18, scale = 0.9 },
    QuestListener { quest = "Meadow/Picnic", entry = 2, onActive = call(ref "Guests", "SetActive", true) },
    object "Pin" { at = { 3, 3, -3 }, overhead.markers { { quest = "Meadow/Picnic", entry = 2 } } },
    guests,
  },
}
