-- Ferdi's pantry. Its door wants a crate on the plate and the lever pulled, and the lever is behind a gate.
local nature, village, puzzles = import "prefabs/nature", import "prefabs/village", import "prefabs/puzzles"
local pickups, characters, props = import "prefabs/pickups", import "prefabs/characters", import "prefabs/props"
local overhead, models, palette = import "prefabs/characters/overhead", import "models/village", import "models/palette"
local map, story = import "scenes/meadow/map", import "scenes/meadow/story"

local CRATE = { -8, 1.5, 1.5 }

local function pin(entry, at) return object "Pin" { at = at, overhead.markers { { quest = "Meadow/Jam", entry = entry } } } end

local store = object "Store" {
  at = { -8, 0, 18 },
  puzzles.sliding_door "Pantry Door" {
    at = { 0, 0, -8 }, height = 9, activatorsTrue = { ref "Pantry Lever", ref "Pantry Plate" }, stayOpen = true, on_open = story.achieve "Door",
  },
  nature.wall "Left Wall" { at = { -7.5, 0, 1 }, rotation = 90, length = 15, height = 13 },
  nature.wall "Right Wall" { at = { 7.5, 0, 1 }, rotation = 90, length = 15, height = 13, seed = 2 },
  nature.wall "Back Wall" { at = { 0, 0, 8 }, length = 18, height = 13, seed = 3 },
  nature.block "Ceiling" { at = { 0, 11.8, 0.5 }, size = { 18, 2.6, 18 } },
  village.roof "Roof" { at = { 0, 14.2, 0.5 }, color = palette.blue, scale = 0.95 },
  nature.paving "Floor" { size = 11 },
  each(3, function(i) return village.treat "Jar" { at = { i * 3.2 - 6.4, 0.1, 4.6 }, is = "jam", rotation = i * 50, scale = 0.8 + i % 2 * 0.3 } end),
  pickups.collectible "Jam" {
    name = "Strawberry jam", mesh = MergedMesh { models.jam, at = { 0, -1.4, 0 } }, color = palette.red, on_collect = story.note "Jam",
  },
  pin(4, { 0, 2, 0 }), map.mood(3, { 0, 3, 0 }, 7),
}

local shed = object "Shed" {
  at = { 18, 0, 8 },
  puzzles.rope_gate "Shed Gate" { width = 12, height = 10, on_activate = story.note "Gate", on_deactivate = story.note("Gate", false) },
  pin(1, { 0, 3, -7 }), pin(2, { 0, 5, 11 }),
  village.flowerpot "Flowerpot" { at = { 0, 0, 1 } },
  puzzles.lever "Pantry Lever" { at = { 0, 0, 9 }, on_activate = story.note "Lever", on_deactivate = story.note("Lever", false) },
}

return object "Pantry" {
  at = { 24, map.LAWN, 78 },
  DrawDistance { reach = 125 },
  store, shed,
  puzzles.weight_button "Pantry Plate" { at = { -8, 0, -10 }, color = palette.red, load = 1.2, pin(3, { 0, 1, 0 }) },
  props.crate "Pantry Crate" {
    at = CRATE, rotation = 8,
    SignalListener { signal = "Meadow/Crate", onSignal = call(ref ".", "Transform.localPosition", CRATE) },
  },
  props.crate "Spare Crate" { at = { -22, 1.5, 8 }, rotation = 30 },
  props.pot "Pantry Pot" { at = { -21, 1.5, 13 } },
  characters.fly "Ferdi" {
    at = { 5, 0, -4 }, rotation = 150, wear = "bow_tie", talk = "Meadow/Ferdi",
    marker = { { quest = "Meadow/Jam" }, { quest = "Meadow/Jam", entry = 5 } },
  },
}
