-- A green rock with a giant clam that a lever opens, and the broken pier from which a thread leads on.
local nature, pickups, puzzles, props = import "prefabs/nature", import "prefabs/pickups", import "prefabs/puzzles", import "prefabs/props"
local layout, things, palette = import "scenes/beach/layout", import "scenes/beach/things", import "models/palette"
local seaside, effects = import "models/seaside", import "prefabs/effects"

local TOP = layout.CLAM_ROCK

-- Each half is solid, so the spider climbs the shut shell; the lid's body carries its collider as it opens.
local function half(name, fields)
  local shell = seaside.clam_shell()
  return object(name)(merge({
    MeshRenderer { mesh = shell, material = things.plastic }, MeshCollider { mesh = shell }, EnvironmentMaterial { mat = "Stone" },
  }, fields))
end

local clam = object "Clam" {
  at = { -15, TOP, 13 }, rotation = -35,
  half("Lower Shell", { at = { 0, 1.2, 0 }, rotation = { 0, 0, 180 }, scale = { 1, 0.4, 1 } }),
  half("Lid", { at = { 0, 1.2, 0 }, Rigidbody { isKinematic = true } }),
  pickups.collectible "Pearl" { active = false, at = { 0, 0.6, -6 }, name = "Giant pearl", mesh = seaside.pearl, color = palette.pink },
  things.confetti("Clam Burst", { 0, 4, -6 }), effects.sound("Fanfare", "puzzle/solved"),
  FeedbackPlayer {
    unscaledTime = false,
    { target = ref "Lid", member = "localEulerAngles", from = { 0, 0, 0 }, to = { 68, 0, 0 }, duration = 0.9, ease = "OutBack" },
    { delay = 0.2, call = { call(ref "Pearl", "SetActive", true), effects.fire "Clam Burst", effects.play_sound "Fanfare" } },
  },
}

local rock = object "Clam Rock" (merge(layout.clam.placement, {
  things.spot "Landing Spot" { at = { -1, TOP, -8 } },
  puzzles.lever "Clam Lever" { at = { -3, TOP, 13 }, color = palette.violet, on_activate = things.tell "pulled" },
  things.target "Lever Target" { at = { -3, TOP + 5.9, 16.4 }, radius = 2.3 },
  -- The clam opens once, however often the lever is pulled.
  object "Latch" {
    SignalListener {
      signal = "Beach/pulled",
      onSignal = { call(ref "Clam", "FeedbackPlayer.Play"), call("DialogueSystem.SetVariable", "Beach.Clam", true), call(ref ".", "SetActive", false) },
    },
  },
  clam,
  props.pot "Pot" { at = { 15, TOP + 1.5, -6 } },
  props.pot "Other Pot" { at = { 17.5, TOP + 1.5, -2.5 } },
  props.crate "Crate" { at = { -16, TOP + 1.5, -6 }, rotation = 20 },
  nature.palm "Rock Palm" { at = { -21, TOP, -1 }, rotation = 170, scale = 0.8 },
  nature.bush "Rock Bush" { at = { 20, TOP, -9 }, scale = 0.8 },
  nature.tuft "Clam Grass" { at = { -20, TOP, 7 }, seed = 2, scale = 0.8 },
}))

local FAR = 54

local bridge = object "Broken Pier" (merge(layout.bridge.placement, {
  things.pier "Near Pier" { at = { 0, TOP + 0.25, 20 }, length = 10, drop = 14 },
  things.spot "Pier Spot" { at = { 0, TOP + 0.25, 22 } },
  things.pier "Far Pier" { at = { 0, layout.GREEN + 0.25, FAR + 8 }, rotation = 180, length = 10, drop = 14 },
  things.target "Pier Target" { at = { 0, layout.GREEN - 0.4, FAR - 2.6 }, radius = 2.3 },
  things.zone "Far Knot" { active = false, at = { 0, layout.GREEN, FAR + 4 }, size = { 50, 24, 24 }, notices = "Web", on_enter = things.tell "built" },
}))

return { rock, bridge }
