-- The court before the gate, which opens when its plate is weighed down and the lever in the lagoon is pulled.
local nature, pickups, props = import "prefabs/nature", import "prefabs/pickups", import "prefabs/props"
local puzzles, characters, palette = import "prefabs/puzzles", import "prefabs/characters", import "models/palette"
local land, fittings, quests = import "scenes/temple/land", import "scenes/temple/fittings", import "scenes/temple/quests"
local temple, effects = import "models/temple", import "prefabs/effects"
local on, COURT, FLOOR = land.on, land.COURT, land.centre.y

local CRATE = { -21, COURT + 1.6, -62 }

--- Each switch lights a brazier beside the gate.
local function signal(name, lit)
  return {
    call(ref(name .. " Brazier/Flame"), "SetActive", lit),
    quests.note(quests.GATE, ("Set('Temple.%s', %d)"):format(name, lit and 1 or 0)),
  }
end

local function signal_brazier(name, x, color)
  return object(name .. " Brazier") (merge(fittings.solid(temple.brazier), {
    at = { x, FLOOR, -35 }, MeshRenderer { mesh = temple.brazier, material = fittings.shiny },
    object "Band" { MeshRenderer { mesh = TorusMesh { radius = 1.1, thickness = 0.7, at = { 0, 3, 0 }, color = color, glow = 0.5 } } },
    fittings.flame "Flame" { at = { 0, 7, 0 }, active = false },
  }))
end

local gate = {
  nature.block "Porch" { at = { 0, COURT - 1, -34.5 }, size = { 50, 4, 13 }, moss = false },
  nature.stairs "Porch Steps" { at = { 0, COURT - 0.05, -46 }, width = 22, steps = 2 },
  puzzles.sliding_door "Gate" {
    at = { 0, FLOOR, -28 }, width = temple.DOOR, height = temple.DOOR, color = palette.teal, seconds = 2.5, stayOpen = true,
    activatorsTrue = { ref "Gate Plate", ref "Gate Lever" },
    on_ajar = call(ref "Hall of Embers/Sealed", "SetActive", false),
    on_open = { call("DialogueSystem.SetQuestState", quests.GATE, "Success"), effects.play_sound "Chime", call(ref "Vesper", "SetActive", true) },
    fittings.chime,
  },
  signal_brazier("Plate", -13, palette.orange), signal_brazier("Lever", 13, palette.blue),
  fittings.statue "West Guardian" { at = { -21, FLOOR + 0.4, -35.5 }, rotation = 165, scale = 0.45 },
  fittings.statue "East Guardian" { at = { 21, FLOOR + 0.4, -35.5 }, rotation = 195, scale = 0.45 },
}

local plate = {
  puzzles.weight_button "Gate Plate" {
    at = { -21, COURT, -74 }, load = 1.15, on_activate = signal("Plate", true), on_deactivate = signal("Plate", false),
    fittings.pin "Pin" { at = { 0, 2, 0 }, quest = quests.GATE, entry = 1 },
  },
  props.crate "Gate Crate" {
    at = CRATE,
    SignalListener { signal = "Temple/Crate", onSignal = call(ref ".", "Transform.position", CRATE) },
  },
  props.crate "Spare Crate" { at = { -27, COURT + 1.6, -49 }, rotation = 25 },
}

local lagoon = {
  nature.cliff "Lever Rock" { at = { 74, -3, -62 }, height = 22, seed = 2, tint = "#b8d8f0" },
  nature.twig "Lagoon Twig" { at = { 37, COURT - 0.4, -64 }, to = { 29, 9.2, 1 }, radius = 1.4, arch = 1 },
  puzzles.lever "Gate Lever" {
    at = { 79, 19, -62 }, rotation = 90, color = palette.blue, on_activate = signal("Lever", true), on_deactivate = signal("Lever", false),
    fittings.pin "Pin" { at = { 0, 5, 0 }, quest = quests.GATE, entry = 2 },
  },
  pickups.coins "Twig Coins" { from = { 43, 15, -64 }, to = { 62, 21, -63 }, count = 4, arch = 0.5 },
  nature.lily_pad "Lagoon Lily" { at = { 70, 0, -80 }, flower = palette.pink },
  nature.lily_pad "Lagoon Pad" { at = { 86, 0, -86 }, rotation = 100, scale = 0.8 },
  pickups.coin "Lily Coin" { at = { 86, 1.8, -86 }, amount = 5 },
  nature.column "Drowned Column" { at = { 98, -4, -74 }, rotation = { 0, 0, -10 }, height = 18, broken = true },
  nature.lantern "Rock Lantern" { at = { 73, 19, -55 } },
  nature.reeds "Lagoon Reeds" { at = on(54, -78) },
}

return object "Court" {
  gate, plate, lagoon,
  characters.ant "Bolt" { at = on(8, -72), rotation = 200, wear = "hard_hat", talk = "Temple/Bolt", marker = { quest = quests.GATE } },
  fittings.mosaic "Court Mosaic" { at = { 0, COURT + 0.02, -66 }, radius = 9 },
  each({ -1, 1 }, function(side)
    return {
      nature.column "Court Column" { at = on(side * 15, -50), height = 17 },
      nature.column "Broken Column" { at = on(side * 34, -80), height = 8 + side * 2, broken = true },
      nature.wall "Court Wall" { at = on(side * 22, -91, -1), rotation = side * -8, length = 20, height = 5 },
    }
  end),
  fittings.garland "Court Garland" { at = { -15, COURT + 16, -52 }, length = 30 },
  props.pot "Court Pot" { at = on(24, -82, 1.5) }, props.pot "Porch Pot" { at = on(22, -45, 1.5) },
  fittings.fallen_star "Terrace Star" { at = { 42, FLOOR + 7, 2 } },
  pickups.coins "Terrace Coins" { on = land.terrain, from = { 35, -42 }, to = { 38, -14 }, count = 5 },
}
