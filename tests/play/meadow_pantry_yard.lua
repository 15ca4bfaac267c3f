-- Behind the pantry: the lashed crate's stake stands on the lawn, the crate holds against a push and a tug and
-- snaps free on a hard pull, and the turned lemonade makes the spider wobble for a while.
local steer, haul = include "lib/steer", include "lib/haul"
local heard = include("lib/hearing").heard
start "Level_1"
wait(0.5)
local player = steer.player()
local crate, knot = find "Lashed Crate/Crate", find "Lashed Crate/Strand/Knot"
local function tied() return knot.FixedJoint ~= nil end
local home = crate.position
assert(tied())

-- The stake's foot is on the lawn, which lies higher there than under the crate, and the silk runs from its top.
local stake, hitch = find "Lashed Crate/Stake", find "Lashed Crate/Strand/Hitch"
local lawn = find("Landscape").Terrain:HeightAt(stake.position.x, stake.position.z)
assert(math.abs(stake.position.y - lawn) < 0.02, ("the stake's foot is %.2f above the lawn"):format(stake.position.y - lawn))
assert(hitch.position:distance(stake.position + vec(0, 4.2, 0)) < 0.01, "the silk leaves the stake below its top")

-- Where the spider pulls from: on the lawn this far from the crate, on its side away from the stake, so that the web
-- meets the crate and not the stake.
local webs, land = find("WebController").WebController, find("Landscape").Terrain
local function across(distance)
  local away = crate.position - stake.position
  local at = crate.position + vec(away.x, 0, away.z):normalized() * distance
  return vec(at.x, land:HeightAt(at.x, at.z) + 0.5, at.z)
end
local function hold_crate()
  haul.shoot_at(crate.position)
  assert(webs.WebTargetObject == crate, "the web caught " .. tostring(webs.WebTargetObject) .. ", not the crate")
end

-- A push and a short tug leave it tied.
steer.place(home + vec(0, -1, -4.5))
for _ = 1, 100 do
  steer.head(crate.position - player.position)
  wait(0.02)
end
steer.release()
assert(tied(), "a push snapped it")
steer.place(across(6))
hold_crate()
wait(1)
haul.let_go()
assert(tied(), "a short tug snapped it")

-- A hard pull from across the yard snaps the strand at the crate, which hops with its snap.
steer.place(across(20))
wait(1)
sounds()
hold_crate()
local highest = crate.position.y
wait_until(function() return not tied() end, 3, "the strand to snap")
for _ = 1, 15 do
  wait(0.02)
  highest = math.max(highest, crate.position.y)
end
assert(heard "joint_break", "the snap is silent")
assert(highest > home.y + 0.4, ("it rose only to %.2f"):format(highest - home.y))
wait(0.6)
haul.let_go()
wait(1)
assert(knot.position.y > stake.position.y + 0.3 and crate.position:distance(home) > 2, "the knot should dangle and the crate come away")

-- The turned lemonade: walking through the spill, the spider staggers along at a crawl, and later walks again.
local puddle = find "Spill/Puddle"
-- Over the ground, once the spider has settled from being placed and got going.
local function speed(seconds)
  steer.hold(0, 1)
  wait(0.5)
  local from = player.position
  wait(seconds)
  steer.release()
  local way = player.position - from
  return vec(way.x, 0, way.z):length() / seconds
end
steer.place(puddle.position + vec(0, 0.5, -12))
local sober = speed(1)
steer.place(puddle.position + vec(0, 0.5, -4))
steer.walk_to(puddle.position, { within = 1.5 })
assert(player.BodyMovement.isDrunk, "the sip did nothing")
steer.place(puddle.position + vec(0, 0.5, -12))
local drunk = speed(2)
assert(sober > 4 and drunk < 1.2, ("drunk at %.1f/s, sober at %.1f/s"):format(drunk, sober))
wait_until(function() return not player.BodyMovement.isDrunk end, 8, "the spider to sober up")
steer.place(puddle.position + vec(0, 0.5, -12))
local after = speed(1)
assert(after > sober * 0.8, ("still at %.1f/s"):format(after))
