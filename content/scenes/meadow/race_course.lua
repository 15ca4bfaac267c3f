-- The Honey Cup: from a stump, along an avenue of giant daisies, to Bodo at the far end.
local nature, village, race = import "prefabs/nature", import "prefabs/village", import "prefabs/race"
local pickups, characters, props = import "prefabs/pickups", import "prefabs/characters", import "prefabs/props"
local palette, map, story = import "models/palette", import "scenes/meadow/map", import "scenes/meadow/story"
local on = map.on

local START = vec(78, 19, -72)
local PETALS = { palette.white, palette.yellow, palette.pink }

local function music(area) return call("MusicController.SetLevel1Area", area) end

-- They stand left and right in turn, and lean over the course.
local function daisy(i)
  local side = i % 2 == 0 and 1 or -1
  return nature.daisy("Giant Daisy " .. i) {
    at = on(80 + side * 15, i * 24 - 68, -0.5), rotation = { 9, -side * 90 - 15, 0 }, scale = 3.3,
    color = PETALS[i % 3 + 1], heart = i % 3 == 1 and palette.bark_dark or nil,
  }
end

return object "Race Course" {
  nature.stump "Starting Stump" { at = { START.x, START.y - 16.5, START.z }, height = 11, scale = 1.5 },
  nature.leaf "Way Up" { at = on(58, -71), rotation = 92, scale = { 1, 1.6, 1 } },
  village.bunting "Start Flags" { at = START + vec(0, 0, 3), span = 18, scale = 0.8 },
  characters.bee "Bibi" {
    at = START + vec(-4.5, 0, -2), rotation = 200, wear = "scarf", talk = "Meadow/Bibi",
    marker = { { quest = "Meadow/Race" }, { quest = "Meadow/Race", entry = 1, icon = "flag" } },
  },
  QuestListener { quest = "Meadow/Race", onActive = call "RaceController.ActivateRace" },

  each(5, daisy),
  race "Race" {
    respawn = START + vec(0, 0.3, -1), radius = 8.5,
    rings = { { 79, 23, -51 }, { 81, 22, -30 }, { 79, 20.5, -8 }, { 81, 19, 14 }, { 80, 18, 36 }, { 80, 17, 56 } },
    on_start = music(2), on_cancel = music(0), on_finish = merge({ music(0) }, story.note "Raced"),
  },
  pickups.coins "Avenue" { on = map.land, from = { 59, -26 }, to = { 63, 14 }, count = 6 },

  village.bunting "Finish Flags" { at = on(78, 72), span = 22 },
  village.treat "Cup" { at = on(68, 83), is = "trophy", scale = 1.3 },
  props.pot "Honey Pot" { at = on(86, 80, 1.5), coins = 5 },
  characters.bee "Bodo" {
    at = on(72, 82), rotation = 170, wear = "glasses", talk = "Meadow/Bodo", marker = { quest = "Meadow/Race", entry = 2 },
  },
}
