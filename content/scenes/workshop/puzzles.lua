-- The quarter of machines and pickups: a row of switches, and behind it the doors they open.
local puzzles, pickups, elements = import "prefabs/puzzles", import "prefabs/pickups", import "prefabs/elements"
local floating, race, cutscene = import "prefabs/floating", import "prefabs/race", import "prefabs/cutscene"
local nature, props, palette = import "prefabs/nature", import "prefabs/props", import "models/palette"

return object "Puzzles" {
  puzzles.lever "Lever" { at = { 18, 0, -30 } },
  puzzles.sliding_door "LeverDoor" { at = { 18, 0, -14 }, activatorsTrue = { ref "Lever" } },
  puzzles.slide_lever "Slider" { at = { 39, 0, -30 } },
  puzzles.sliding_door "SliderDoor" { at = { 39, 0, -14 }, color = palette.blue, activatorsTrue = { ref "Slider" } },
  puzzles.weight_button "Button" { at = { 60, 0, -32 } },
  puzzles.sliding_door "ButtonDoor" { at = { 60, 0, -14 }, color = palette.orange, activatorsTrue = { ref "Button" } },
  props.crate "PlateCrate" { at = { 60, 1.5, -21 } },
  puzzles.rope_gate "RopeGate" { at = { 78, 0, -14 } },

  pickups.coins "CoinRow" { from = { 12, 1.6, -48 }, to = { 28, 1.6, -48 }, count = 5 },
  props.pot "CoinPot" { at = { 36, 1.5, -50 } },
  pickups.collectible "Amethyst" { at = { 46, 0, -50 }, name = "Amethyst" },
  pickups.checkpoints "Checkpoints" {
    pickups.checkpoint "FirstBud" { at = { 11, 0, -40 } },
    pickups.checkpoint "SecondBud" { at = { 54, 0, -54 } },
  },
  pickups.nursery "Nursery" { places = { { 10, 0, -58 }, { 13, 0, -60 } } },

  elements.updraught "Updraught" { at = { 20, 0, -68 } },
  elements.fire "Coals" { at = { 38, 0, -68 }, respawn = ref "SecondBud/Spot" },
  elements.pinwheel "Pinwheel" { at = { 52, 0, -72 }, rotation = 180 },
  elements.windmill "Windmill" { at = { 70, 0, -74 }, rotation = 180 },
  elements.fireworks "Fireworks" { at = { 60, 0, -64 }, active = false },
  floating.raft "Raft" { at = { 40, -2.5, -150 }, tether = 60 },

  -- The race borrows the towers of the web quarter.
  puzzles.lever "RaceLever" { at = { 16, 0, 36 }, color = palette.teal, on_activate = call "RaceController.ActivateRace" },
  race "Race" { respawn = { 30, 12, 28 }, rings = { { 30, 16, 38 }, { 30, 15, 50 }, { 30, 19, 61 } } },

  cutscene "Tour" {
    at = { 74, 0, -54 }, trigger = 3, seconds = 4,
    track = { { 0, 6, -8 }, { -20, 14, -4 }, { -50, 12, 4 } }, look = { { -10, 4, 30 }, { -50, 5, 36 } },
    nature.paving "Mark" { size = 5 },
  },
}
