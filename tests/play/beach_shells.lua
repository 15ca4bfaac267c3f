-- The beach's giant clam and its crabs are solid: walked at, the spider climbs them or stops at their rim, and
-- never ends inside a shell. The lid carries the spider as it opens, and the pearl can be taken after.
local steer, ui, beach = include "lib/steer", include "lib/ui", include "lib/beach"

start "Level_Tutorial"
wait_until(function() return ui.is_shown "Frame/Walk" end, 8, "the opening's end")
-- With the lessons skipped, the spider has its silk.
steer.pause()
steer.choose "SkipTutorial"
wait_until(function() return beach.state() == "Running" end, 3, "the skip")
local player, body = steer.player(), find "Player/Root"
local clam, lid, pearl = find "Clam", find "Clam/Lid", find "Pearl"

--- A point in an object's own frame, scale included.
local function local_to(frame, point)
  local offset, size = point - frame.position, frame.Transform.scale
  return vec(offset:dot(frame.up:cross(frame.forward)) / size.x, offset:dot(frame.up) / size.y, offset:dot(frame.forward) / size.z)
end

-- Under the shut lid, which is 2.5 high inside and 3.2 on top: between the halves, clear of the hinge, and
-- within the fan of ribs, 9 to 11 long, that spreads 42 degrees to either side of the hinge's -z.
local function in_the_clam(point)
  local at = local_to(clam, point)
  local reach = math.sqrt(at.x ^ 2 + at.z ^ 2)
  return at.y < 2.7 and reach > 2 and reach < 9 and math.abs(at.x) < -at.z * math.tan(math.rad(42))
end
-- Within the crab's round body, 1.2 above its feet.
local function in_the_crab(crab)
  return function(point)
    local at = local_to(crab, point)
    return (at.x / 1.725) ^ 2 + ((at.y - 1.2) / 0.9) ^ 2 + (at.z / 1.35) ^ 2 < 1
  end
end

--- Walks from `x`, `z` in the frame of `prop` at `goal` for five seconds, and checks the body's centre in every
--- frame.
local function walk_at(what, prop, x, z, goal, inside)
  steer.place(beach.at(prop, x, 0.5, z), 0)
  local finish = now() + 5
  while now() < finish do
    steer.head(goal.position - player.position)
    wait()
    assert(not inside(body.position), ("%s: the spider is inside the shell, at %s of it"):format(what, tostring(local_to(find(prop), body.position))))
  end
  steer.release()
end

for _, case in ipairs {
  { "at the clam's mouth", "Clam", 0, -17, pearl, in_the_clam },
  { "at the clam's left", "Clam", -9, -12, pearl, in_the_clam },
  { "at the clam's right", "Clam", 9, -12, pearl, in_the_clam },
  { "at the clam's side, by the hinge", "Clam", 12, 0, pearl, in_the_clam },
  { "at the clam's back", "Clam", 0, 8, pearl, in_the_clam },
  { "at the crab, from behind", "Crab/Shell", 0, -9, find "Crab/Shell", in_the_crab(find "Crab/Shell") },
  { "at the crab, from the side", "Crab/Shell", 9, 0, find "Crab/Shell", in_the_crab(find "Crab/Shell") },
  { "at the jetty's crab", "Jetty Crab/Shell", -9, 0, find "Jetty Crab/Shell", in_the_crab(find "Jetty Crab/Shell") },
} do
  walk_at(case[1], case[2], case[3], case[4], case[5], case[6])
end

-- On the shut lid, the spider pulls the lever: the lid opens under it, and it rides the lid up.
steer.place(beach.at("Clam", 0, 4.5, -5), 0)
wait(0.5)
assert(player.parent == lid, "the spider does not stand on the lid")
local held = local_to(lid, body.position)
assert(service("DialogueSystem"):Variable("Beach.Clam") == false, "the clam was woken before its lever was pulled")
steer.shoot(find "Lever Target")
wait_until(function() return ui.is_shown "Pearl" end, 4, "the clam to open")
steer.let_go()
wait(1)
assert(lid.Transform.localEulerAngles.x > 60, "the lid is not open")
assert(player.parent == lid and local_to(lid, body.position):distance(held) < 1.5,
  ("the spider did not ride the lid: it is on %s"):format(tostring(player.parent)))

-- Down off the open lid's tip and into the shell, where the pearl can be taken.
steer.place(beach.at("Clam", 0, 0.5, -16), 0)
steer.walk_to(beach.at("Clam", 0, 0, -8), { within = 1.5 })
wait(0.3)
steer.interact()
assert(not ui.is_shown "Pearl/Item", "the pearl was not taken")
assert(service("DialogueSystem"):Variable("Beach.Clam") == true, "the clam's errand is not done")
