-- The western cliff and the sea stack beyond it, where Pip is stranded: too far to jump, with the sea between.
local nature, pickups, props = import "prefabs/nature", import "prefabs/pickups", import "prefabs/props"
local palette, map = import "models/palette", import "scenes/meadow/map"
local TOP = map.HEADLAND

return object "Headland" {
  nature.cliff "Land's End" { at = { -110, 0, -62 }, height = TOP },
  nature.cliff "Sea Stack" { at = { -156, 0, -62 }, height = TOP, seed = 2 },
  pickups.coins "To the Cliff" { on = map.land, from = { -66, -57 }, to = { -92, -60 } },
  pickups.coins "Over the Gap" { from = { -126, TOP + 1, -62 }, to = { -140, TOP + 1, -62 }, count = 4 },
  object "Within Earshot" {
    at = { -114, TOP, -62 }, layer = "Trigger", SphereCollider { radius = 8, isTrigger = true },
    ConversationTrigger { conversation = "Meadow/Pip", conversant = ref "Pip", once = true, condition = "not Get('Meadow.Pip')" },
    TriggerListener { onEnter = call(ref ".", "ConversationTrigger.Start") },
  },
  object "Stack Top" {
    at = { -156, TOP, -62 },
    nature.rock "Anchor Stone" { at = { -2, 0, 7 }, scale = 0.6, seed = 2 },
    nature.daisy "Lone Daisy" { at = { -6, 0, -3 }, rotation = 80 },
    nature.tuft "Tuft" { at = { -1, 0, -8 }, scale = 0.7 },
    nature.blossoms "Blossoms" { at = { 4, 0, 5 }, color = palette.pink },
    props.pot "Stack Pot" { at = { -6, 1.5, 2.5 }, coins = 5 },
    pickups.collectible "Sea Glass" { at = { -12.6, -6, 0 }, rotation = { 0, 0, 90 }, name = "Sea glass", color = palette.teal },
  },
}
