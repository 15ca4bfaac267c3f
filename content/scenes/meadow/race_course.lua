-- The Honey Cup: from a stump, along an avenue of giant daisies, to Bodo at the far end.
local nature, village, race = import "prefabs/nature", import "prefabs/village", import "prefabs/race"
local pickups, characters, props = import "prefabs/pickups", import "prefabs/characters", import "prefabs/props"
local palette, map, story = import "models/palette", import "scenes/meadow/map", import "scenes/meadow/story"
local on = map.on

local START = vec(78, 19, -96)
local PETALS = { palette.white, palette.yellow, palette.pink }

-- They stand left and right in turn, and lean over the course.
local function daisy(i)
  local side = i % 2 == 0 and 1 or -1
  return nature.daisy("Giant Daisy " .. i) {
    at = on(80 + side * 15, i * 24 - 92, -0.5), rotation = { 9, -side * 90 - 15, 0 }, scale = 3.3,
    color = PETALS[i % 3 + 1], heart = i % 3 == 1 and palette.bark_dark or nil,
  }
end

-- While the clock runs the bees fan the avenue: a swing that dips costs time, and not the race.
-- The breeze ends before the last wreath, so that drifting alone doesn't win.
local breeze = object "Breeze" {
  active = false, at = { 80, 4, -12 }, layer = "Trigger",
  BoxCollider { size = { 34, 14, 136 }, center = { 0, 4, 0 }, isTrigger = true },
  WindArea { forceMagnitude = 6000, playerMultiplier = 1.25, maxVelocity = 14, windParticleSystem = ref "Petals" },
  object "Petals" {
    ParticleSystem {
      playOnEnable = true, looping = true, rate = 110, spread = 6, extent = { 13, 0, 68 }, shape = "Box", speed = { 9, 13 }, lifetime = 1.2,
      size = { 0.9, 1.5 }, spin = { -320, 320 }, wander = 1.4, texture = import("models/sprites").petal, colors = PETALS,
    },
  },
}

local function racing(is) return { call("MusicController.SetLevel1Area", is and 2 or 0), call(ref "Breeze", "SetActive", is) } end

return object "Race Course" {
  nature.stump "Starting Stump" { at = { START.x, START.y - 16.5, START.z }, height = 11, scale = 1.5 },
  nature.leaf "Way Up" { at = on(58, -95), rotation = 92, scale = { 1, 1.6, 1 } },
  village.bunting "Start Flags" { at = START + vec(0, 0, 3), span = 18, scale = 0.8 },
  characters.bee "Bibi" {
    at = START + vec(-6, 0, -3), rotation = 200, wear = "scarf", talk = "Meadow/Bibi",
    marker = { { quest = "Meadow/Race" }, { quest = "Meadow/Race", entry = 1, icon = "flag" } },
  },
  QuestListener { quest = "Meadow/Race", onActive = call "RaceController.ActivateRace" },

  each(7, daisy), breeze,
  race "Race" {
    respawn = START + vec(0, 0.3, 1), -- Out of talking range, where a touch screen has no web stick.
    radius = 9.5, leeway = 4,
    rings = each(8, function(i) return { 79 + i % 2 * 2, 22.5 - i * 0.4, i * 22 - 94 } end),
    on_start = racing(true), on_cancel = racing(false), on_finish = merge(racing(false), story.note "Raced"),
  },
  pickups.coins "Avenue" { on = map.land, from = { 59, -26 }, to = { 63, 14 }, count = 6 },

  village.bunting "Finish Flags" { at = on(78, 94), span = 22 },
  village.treat "Cup" { at = on(68, 105), is = "trophy", scale = 1.3 },
  props.pot "Honey Pot" { at = on(86, 102, 1.5), coins = 5 },
  characters.bee "Bodo" {
    at = on(72, 104), rotation = 170, wear = "glasses", talk = "Meadow/Bodo", marker = { quest = "Meadow/Race", entry = 2 },
  },
}
