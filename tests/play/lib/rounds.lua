-- The islands' walkers: each walks its round over the ground with rests on the way, stops for the player who comes
-- near, and after the player has gone waits a moment and walks on. `view(name)` is called wherever there is
-- something to see.
local steer = include "lib/steer"

local UP = vec(0, 1, 0)
local PATIENCE = 1.5 -- Seconds that a walker waits after the parting.
local player, talk, view

local function flat(v) return vec(v.x, 0, v.z) end
local function round_of(name) return find(name .. "'s round/Waypoint").SplineFollower end

local function in_file(name)
  for _, follower in ipairs(player.FollowerManager.followers) do
    if follower.parent.name == name then return true end
  end
  return false
end

local function distance_in(seconds, who)
  local from = who.position
  wait(seconds)
  return who.position:distance(from)
end

local function show(name, what)
  steer.aim_at(find(name).position + UP, 2)
  view(name .. "_" .. what)
end

local function arrive(level, settle)
  start(level)
  wait(settle)
  player, talk = steer.player(), service "DialogueSystem"
end

--- Watches a walker for a while: its feet stay on the ground and it stays upright, and it both walks and rests.
local function walks_its_round(name, seconds)
  local walker = find(name)
  local walked, still, longest_rest = 0, 0, 0
  for _ = 1, seconds * 4 do
    local from = walker.position
    wait(0.25)
    -- Upright on whatever it walks over: the sand, a towel, a step, but no wall or tree.
    assert(walker.BodyMovement.State == "Walking" and walker.parent, name .. " lost its feet at " .. tostring(walker.position))
    assert(walker.up.y > 0.8, name .. " climbs at " .. tostring(walker.position) .. " on " .. walker.parent.name)
    local step = walker.position:distance(from)
    walked = walked + step
    still = step < 0.05 and still + 0.25 or 0
    longest_rest = math.max(longest_rest, still)
  end
  assert(walked > seconds, ("%s walked only %.1f in %g seconds"):format(name, walked, seconds))
  assert(longest_rest >= 2, ("%s never rested: %.2f seconds at most"):format(name, longest_rest))
end

--- Puts the player beside the walker's round, where it is seen walking, then walks up to it.
local function walk_up(name, from, within)
  local walker = find(name)
  steer.place(from, 0)
  wait_until(function()
    return round_of(name).follow and walker.position:distance(player.position) < 14 and distance_in(0.25, walker) > 0.3
  end, 40, name .. " to come by")
  show(name, "walking")
  steer.walk_to(walker, { within = within, seconds = 15 })
  wait(0.8)
end

--- Walks back to where it came from, and says when it passed out of the walker's reach.
local function walk_off(name, to)
  local walker = find(name)
  local parted
  wait_until(function()
    local offset = to - player.position
    if not parted and player.position:distance(walker.position) > 7.5 then parted = now() end
    if flat(offset):length() < 1.5 then return true end
    steer.head(offset)
  end, 20, "the walk away from " .. name)
  steer.release()
  assert(parted, "the player never got away from " .. name)
  return parted
end

--- A walker of the talking kind stops and turns, talks, and after the parting waits and walks on.
local function meet_talker(name, from)
  local walker, round = find(name), round_of(name)
  walk_up(name, from, 4.5)
  assert(not round.follow and distance_in(1, walker) < 0.1, name .. " did not stop for the player")
  wait_until(function()
    return walker.forward:dot(flat(player.position - walker.position):normalized()) > 0.9
  end, 3, name .. " to turn to the player")
  show(name, "stopped")
  wait_until(function()
    steer.interact()
    return talk.IsConversationActive
  end, 3, name .. " to answer")
  assert(talk.Line ~= "", name .. " has nothing to say")
  view(name .. "_talking")
  steer.talk()

  local parted = walk_off(name, from)
  wait_until(function() return round.follow end, 4, name .. " to go on")
  assert(now() - parted >= PATIENCE - 0.1, ("%s went on %.2f seconds after the parting"):format(name, now() - parted))
  assert(distance_in(2, walker) > 2, name .. " stood still after the parting")
end

--- A walker of the other kind joins the player's followers, and after the parting goes back to the nearest point of
--- its round and walks on from there. The player runs off to `away`.
local function meet_follower(name, from, away, points)
  local walker, round = find(name), round_of(name)
  local company = find(name .. "/Company").WalkingNPC
  walk_up(name, from, 3)
  wait_until(function() return in_file(name) end, 2, name .. " to join the player")
  assert(not round.follow, name .. "'s round went on without " .. name)
  -- It goes along.
  local beside = player.position + flat(player.position - walker.position):normalized() * 8
  steer.walk_to(beside, { within = 1 })
  wait(1)
  assert(walker.position:distance(player.position) < 4.5, name .. " stayed behind")
  show(name, "following")

  steer.toggle_sprint()
  local parted = walk_off(name, away)
  steer.toggle_sprint()
  wait_until(function() return company.isReturningToPath end, 6, name .. " to let go")
  assert(now() - parted >= PATIENCE - 0.1, ("%s let go %.2f seconds after the parting"):format(name, now() - parted))
  assert(not in_file(name), name .. " stays in the file")
  local goal = find(name .. "'s round/Waypoint").position
  local nearest = math.huge
  for _, point in ipairs(points) do nearest = math.min(nearest, walker.position:distance(vec(point))) end
  assert(math.abs(walker.position:distance(goal) - nearest) < 0.01, name .. " went for a point that is not the nearest")
  wait_until(function() return round.follow end, 15, name .. " to get back to its round")
  assert(walker.position:distance(goal) < 3.2, name .. " is not back on its round")
  -- The point may be one where it rests.
  wait_until(function() return distance_in(0.5, walker) > 0.5 end, 6, name .. " to walk on")
  show(name, "back")

  -- A respawn parts them too.
  steer.walk_to(walker, { within = 3, seconds = 15 })
  wait_until(function() return in_file(name) end, 2, name .. " to join the player again")
  find("GameController").GameController:ResetPlayer()
  wait_until(function() return company.isReturningToPath or round.follow end, 4, name .. " to notice the respawn")
  assert(not in_file(name), name .. " stays in the file")
  wait_until(function() return round.follow end, 15, name .. " to get back to its round after the respawn")
  assert(walker.position:distance(find(name .. "'s round/Waypoint").position) < 3.2, name .. " is not back on its round")
  wait_until(function() return distance_in(0.5, walker) > 0.5 end, 6, name .. " to walk on after the respawn")
end

--- The end of a rest doesn't send the round on while the walker attends to the player.
local function meet_resting(name, from)
  local walker, round = find(name), round_of(name)
  steer.place(from, 0)
  wait_until(function() return round.follow end, 15, name .. " to walk on")
  wait_until(function() return not round.follow end, 40, name .. " to rest")
  local rest_began = now()
  steer.place(walker.position + flat(from - walker.position):normalized() * 10 + UP, 0)
  steer.walk_to(walker, { within = 6.5, keep_going = true })
  assert(now() - rest_began < 2.5, name .. " had ended its rest before the player came")
  steer.walk_to(walker, { within = 4.5 })
  local waypoint = find(name .. "'s round/Waypoint")
  local held = waypoint.position
  wait(5) -- Longer than any rest.
  assert(not round.follow and waypoint.position:distance(held) < 0.01, name .. "'s round went on while it talked")
  walk_off(name, from)
  wait_until(function() return round.follow end, 4, name .. " to go on")
  assert(walker.position:distance(waypoint.position) < 4, name .. " has its round to catch up with")
end

local function beach()
  arrive("Level_Tutorial", 6)
  walks_its_round("Sandy", 24)
  local aside = find("Marina").position + vec(-6, 1, -22)
  meet_talker("Sandy", aside)
  meet_resting("Sandy", aside)
end

local function meadow()
  arrive("Level_1", 1.5)
  walks_its_round("Hedda", 24)
  meet_talker("Hedda", vec(51, 4, -14))

  -- Fips goes along while the player is near, and stays where he is once the player has gone.
  local fips, home = find "Fips", find("Fips").position
  steer.place(home + vec(0, 1, -14), 0)
  steer.walk_to(fips, { within = 4 })
  wait_until(function() return in_file "Fips" end, 2, "Fips to come along")
  for _ = 1, 3 do -- In short steps, for he is slow.
    steer.walk_to(player.position + vec(3, 0, 0), { within = 0.5 })
    wait(1.2)
  end
  assert(fips.position:distance(home) > 5 and fips.position:distance(player.position) < 4.5, "Fips stayed at home")
  show("Fips", "following")
  steer.toggle_sprint()
  walk_off("Fips", home + vec(0, 1, -24))
  steer.toggle_sprint()
  assert(not in_file "Fips" and not find("Fips/Company").NPC.IsFollowing, "Fips follows a player who has gone")
  assert(distance_in(1, fips) < 0.1, "Fips wanders off")
end

local function temple()
  arrive("Level_2", 10)
  walks_its_round("Glim", 24)
  meet_follower("Glim", vec(-18, 3, -132), vec(-24, 3, -110), find("Glim's round").Spline.points)
end

return function(viewer)
  view = viewer
  beach()
  meadow()
  temple()
end
