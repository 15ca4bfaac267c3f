-- A crate on the plate, the gate's rope, and things that float.
local steer, haul, hearing = include "lib/steer", include "lib/haul", include "lib/hearing"
start "Workshop"
wait(0.5)
local player = steer.player()
local button, door, crate = find("Button").WeightButton, find("ButtonDoor").SlidingDoor, find "PlateCrate"

-- The spider's own weight holds the plate only while it stands there.
steer.place(vec(60, 0.5, -44))
steer.walk_to { 60, 0, -32 }
wait(0.5)
assert(button.Activated and door.state == "Opening")
steer.walk_to { 60, 0, -43 }
wait_until(function() return door.state == "Closed" end, 3, "the door to fall shut")

haul.pull(crate.position, function() return crate.position.z < -30 end, "the crate to reach the plate")
wait(1.5)
sounds()
steer.follow { { 69, 0, -40 }, { 69, 0, -24 }, { 60, 0, -21 }, { 60, 0, -8 } }
assert(button.Activated and door.state == "Open" and not hearing.counts().plate_up, tostring(crate.position))

-- The gate rises with its rope, stays up, and comes down when the weight is pulled back.
local gate, weight = find("RopeGate").WoodenGate.gate.object, find "Tackle/Weight"
assert(gate.position.y < 0.05, tostring(gate.position.y))
steer.place(vec(78, 0.5, -38))
haul.shoot_at(weight.position - vec(0, 2, 0))
steer.walk_to { 78, 0, -48 }
haul.let_go()
wait(2)
assert(gate.position.y > 6 and find("RopeGate").TranslationLever.Activated and hearing.counts().gate_move, tostring(gate.position.y))
steer.follow({ { 73, 0, -40 }, { 75, 0, -22 }, { 78, 0, -18 }, { 78, 0, -6 } }, { seconds = 5 })
haul.pull(weight.position - vec(0, 2, 0), function() return gate.position.y < 3 end, "the gate to sink")

-- The raft carries the spider, dry, toward the shore that it pulls at.
local deck, SEA = find "Raft/Deck", -2.5
assert(deck.FloatingObject.isUnderWater and deck.Rigidbody.IsSleeping, "far from the player it sleeps")
local post = spawn [[return import("prefabs/nature").column "Post" { at = { 75, -6, -160 } }]]
steer.place(deck.position + vec(2, 0.8, 2))
local from = deck.position
for _ = 1, 2 do
  haul.shoot_at(post.position + vec(0, 9, 0))
  wait(2)
  haul.let_go()
end
assert(deck.position.x - from.x > 15, tostring(deck.position))
assert(player.parent.name == "Deck" and player.position.y > SEA + 0.3 and deck.up.y > 0.95)

-- A crate that falls into the sea splashes once and stays within reach.
sounds()
local flotsam = spawn [[return import("prefabs/props").crate "Flotsam" { at = { 50, 6, -185 }, rotation = { 30, 0, 50 } }]]
wait(5)
assert(math.abs(flotsam.position.y - SEA) < 1 and hearing.counts().splash == 1, tostring(flotsam.position))
