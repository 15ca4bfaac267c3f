-- The western cliff and the sea stack beyond it, where Pip is stranded: too far to jump, with the sea between.
local nature, pickups, props = import "prefabs/nature", import "prefabs/pickups", import "prefabs/props"
local palette, map = import "models/palette", import "scenes/meadow/map"
local TOP = map.HEADLAND

return object "Headland" {
  DrawDistance { reach = 190 },
  nature.cliff "Land's End" { at = { -110, 0, -62 }, height = TOP },
  nature.cliff "Sea Stack" { at = { -156, 0, -62 }, height = TOP, seed = 2 },
  nature.cliff "Low Stack" { at = { -166, 0, -76 }, height = TOP, scale = 0.6 },
  each({ { -148, -49, 1.3 }, { -147, -75, 1 }, { -118, -76, 1.2 }, { -119, -48, 0.9 } }, function(place, i)
    return nature.rock "Reef" { at = { place[1], -1.5, place[2] }, scale = place[3], rotation = i * 80, seed = i % 2 + 1 }
  end),
  nature.tulip "Cliff Tulip" { at = { -112, TOP, -53.5 }, scale = 0.8 },
  nature.bush "Cliff Bush" { at = { -114, TOP, -70 }, scale = 0.5 },
  each({ { -119, -57 }, { -117, -66.5 }, { -106, -56 }, { -108, -68 }, { -150, -67 }, { -149, -57 } }, function(place, i)
    return (i % 3 == 0 and nature.sprigs or nature.blossoms) "Thrift" { at = { place[1], TOP, place[2] }, rotation = i * 50 }
  end),
  pickups.coins "To the Cliff" { on = map.land, from = { -66, -57 }, to = { -92, -60 } },
  pickups.coins "Over the Gap" { from = { -126, TOP + 1, -62 }, to = { -140, TOP + 1, -62 }, count = 4 },
  object "Within Earshot" {
    at = { -114, TOP, -62 }, layer = "Trigger", SphereCollider { radius = 8, isTrigger = true },
    ConversationTrigger { conversation = "Meadow/Pip", conversant = ref "Pip", once = true },
    TriggerListener { onEnter = call(ref ".", "ConversationTrigger.Start") },
  },
  object "Stack Top" {
    at = { -156, TOP, -62 },
    nature.toadstool "Shelter" { at = { -3, 0, 7 }, scale = 0.8, color = palette.blue },
    nature.daisy "Lone Daisy" { at = { -6, 0, -3 }, rotation = 80 },
    nature.tuft "Tuft" { at = { -1, 0, -8 }, scale = 0.7 },
    nature.blossoms "Blossoms" { at = { 4, 0, 5 }, color = palette.pink },
    props.pot "Stack Pot" { at = { -6, 1.5, 2.5 }, coins = 5 },
    pickups.collectible "Sea Glass" { at = { -12, -5, 0 }, rotation = { 0, 0, 90 }, name = "Sea glass", color = palette.teal },
  },
}
