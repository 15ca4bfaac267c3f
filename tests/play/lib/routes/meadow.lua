-- The way through Toadstool Meadow, with every quest. `view(name)` is called wherever there is something to see.
local steer, ui = include "lib/steer", include "lib/ui"

local UP = vec(0, 1, 0)
local player, talk, view

local function game_state() return find("GameController").GameController.State end
local function noted(fact) return talk:Variable("Meadow." .. fact) end
local function expect(quest, state) assert(talk:QuestState("Meadow/" .. quest) == state, quest .. " is not " .. state) end

local function look(name, at)
  steer.aim_at(at, 1)
  view(name)
end

--- Walks over the ground through points { x, z }, listening to whoever calls out on the way.
local function go(points, within)
  for _, point in ipairs(points) do
    wait_until(function()
      if talk.IsConversationActive then
        steer.release()
        steer.talk()
      end
      local offset = vec(point[1] - player.position.x, 0, point[2] - player.position.z)
      if offset:length() < (within or 2) then return true end
      local facing_a_wall = player.up:dot(offset:normalized()) < -0.6
      steer.head(facing_a_wall and offset:normalized() + UP or offset)
    end, 20, ("the walk to %g, %g"):format(point[1], point[2]))
  end
  steer.release()
end

local function speak_to(name, scene, side)
  steer.walk_to(find(name), { within = 4.6 })
  local way = find(name).position - player.position
  steer.look_along(way + way:cross(UP) * (side or 0.8) - UP * 1.3, 2)
  wait_until(function()
    steer.interact()
    return talk.IsConversationActive
  end, 3, name .. " to answer")
  if scene then
    wait(2.5)
    view(scene)
  end
  steer.talk()
end

local function take(name, fact)
  steer.walk_to(find(name .. "/Item"), { within = 3.4 })
  wait_until(function()
    steer.interact()
    return noted(fact)
  end, 3, "taking " .. name)
end

--- Goes up or down whatever it is on, or is heading for, until `done()`.
local function climb(toward, sense, done)
  wait_until(function()
    steer.head(math.abs(player.up.y) > 0.7 and vec(toward) - player.position or UP * sense)
    return done()
  end, 15, "the climb at " .. tostring(vec(toward)))
  steer.release()
end

local function drop()
  wait_until(function()
    if steer.state() ~= "Walking" then return false end
    if player.parent.name == "Terrain" then return true end
    steer.jump()
  end, 10, "the drop")
end

local function bring_home(name)
  go { { -40, -56 }, { -45, -56 } }
  wait_until(function() return noted(name) end, 15, name .. " to come home")
end

local function land()
  start "MainMenu"
  wait(0.5)
  ui.press "start"
  ui.press "a"
  steer.choose "OpenIslands"
  steer.choose "Level_1"
  wait_until(function() return scene() == "Level_1" end, 5, "the island")
  wait(1)
  player, talk = steer.player(), service "DialogueSystem"
  look("landing", { 0, 9, -70 })
  go { { -2, -100 }, { 1, -78 }, { 0, -66 } }
  look("green", { 0, 8, -30 })
  speak_to("Amelie", "amelie")
  expect("Picnic", "Active")
end

--- One try. The camera keeps looking ahead and up, so that one flower after the other comes under the crosshair.
local function swing_down_the_avenue()
  local webs, hold = find("WebController").WebController, find "TargetBead"
  local function next_ring()
    for _, ring in ipairs(find("Rings").children) do
      if ring.active then return ring.position end
    end
  end
  steer.look_along(vec(0.04, 0.87, 1), 1)
  steer.toward(vec(0, 0, 1))
  wait_until(function() return player.position.z > -90 end, 3, "the run-up")
  steer.jump()
  wait(0.25)
  local shown = false
  wait_until(function()
    if noted "Raced" or game_state() ~= "Running" or steer.state() == "Walking" then return true end
    steer.toward(vec((next_ring().x - player.position.x) * 0.3, 0, 1))
    if not shown and player.position.z > -30 then
      shown = true
      view "race"
    end
    local ahead = hold.position.z - player.position.z
    pad("righttrigger", (webs.WebActive and ahead > -3 or hold.active and ahead > 6) and 1 or 0)
  end, 20, "the race")
  steer.let_go()
  steer.release()
end

local function race()
  go { { 10, -55 }, { 28, -56 }, { 48, -68 }, { 54, -86 }, { 62, -100 } }
  climb({ 78, 19, -98 }, 1, function() return player.position.y > 18.8 and player.up.y > 0.9 end)
  speak_to "Bibi"
  expect("Race", "Active")
  for _ = 1, 5 do
    go({ { 78, -95 } }, 1)
    look("race_start", { 80, 24, -54 })
    swing_down_the_avenue()
    wait_until(function() return game_state() == "Running" and steer.state() == "Walking" end, 5, "the landing")
    if noted "Raced" then break end
  end
  if player.position.z > 108 then -- Out of the safety net, or off its frame.
    wait_until(function()
      steer.toward(vec(0, 0, -1))
      if steer.state() ~= "Walking" then return false end
      -- Between two steps it may walk on nothing: the next step finds that it falls.
      return player.parent and player.parent.name == "Terrain" or steer.jump()
    end, 15, "the way down")
  end
  go { { 76, 100 } }
  speak_to("Bodo", "finish")
  expect("Race", "Success")
end

local function open_the_pantry()
  go { { 63, 94 }, { 56, 74 }, { 54, 58 }, { 40, 60 }, { 30, 66 } }
  look("pantry", { 27, 6, 90 })
  speak_to "Ferdi"
  expect("Jam", "Active")
  go { { 42, 66 } }
  steer.shoot(find("Tackle/Weight").position - UP * 2)
  go { { 42, 54 } }
  steer.let_go()
  assert(noted "Gate", "the gate stayed down")

  go { { 37, 62 }, { 39, 80 }, { 42, 83 } }
  local arm = find("Pantry Lever").RotationLever.lever.object
  steer.shoot(arm.position + arm.up * 5.1)
  wait_until(function() return noted "Lever" end, 4, "the lever")
  steer.let_go()

  go { { 36, 78 }, { 34, 58 }, { 16, 57 } }
  for _ = 1, 4 do
    if noted "Door" then break end
    local crate, plate = find "Pantry Crate", find("Pantry Plate").position
    local beyond = plate + (plate - crate.position):normalized() * 11
    go({ { beyond.x, beyond.z } }, 1)
    steer.shoot(crate)
    local until_time = now() + 3
    wait_until(function() return crate.position:distance(plate) < 3.5 or now() > until_time end, 4)
    steer.let_go()
    wait(3)
  end
  assert(noted "Door", "the pantry stayed shut")
  go { { 24, 62 }, { 24, 76 }, { 16, 83 }, { 16, 89 } }
  take("Jam", "Jam")
  go { { 16, 83 } }
  speak_to "Ferdi"
  expect("Jam", "Success")
end

--- Nobody has asked for the dewdrop or for Lulu yet; they count all the same.
local function climb_the_heights()
  go { { 26, 58 }, { -6, 56 }, { -20, 66 }, { -30, 84 }, { -48, 86 } }
  go { { -58, 78 }, { -59, 66 } }
  steer.look_along(vec(-1, 0.06, 0.65), 1)
  view "windmill"
  go { { -59, 60 }, { -62, 50 }, { -62.5, 46 } }
  look("heights", { -20, 22, 10 })
  steer.look_along(vec(-0.5, -0.4, 1), 2) -- Round to the front of the cliff, to see where it is going.
  climb({ -61, 26, 36 }, -1, function() return player.position.y < 19 end)
  view "waterfall"
  take("WallDew", "WallDew")
  climb({ -62, 26, 50 }, 1, function() return player.position.y > 25.5 and player.up.y > 0.9 end)
  go { { -60, 60 }, { -65, 69 }, { -56, 82 }, { -48, 86 }, { -30, 84 }, { -20, 66 }, { -16, 54 }, { -28, 34 }, { -30, 0 } }
  go { { -35, -30 }, { -26, -53 } }
  bring_home "Lulu"
end

local function fetch_momo()
  speak_to("Mabel", "nursery", -0.4)
  expect("Babies", "Active")
  go { { -36, -56 }, { -25, -58 }, { -26, -70 }, { -24, -81 }, { -14, -85 }, { -15, -88 } }
  look("hollow_log", find("Momo").position + UP * 2)
  go { { -28, -91.5 }, { -15, -88 }, { -14, -85 }, { -24, -81 }, { -26, -70 }, { -25, -58 } }
  bring_home "Momo"
end

local function bridge_to_pip()
  steer.look_along(vec(-1, -0.2, 0), 2)
  go { { -66, -57 }, { -92, -60 }, { -118, -62 } }
  steer.quick_build { -146, 14, -62 }
  steer.look_along(vec(-1, -0.3, 0.35), 1)
  view "bridge"
  steer.look_along(vec(-1, -0.3, 0), 2)
  go { { -154, -62 } }
  steer.look_along(vec(1, -0.2, 0), 2)
  go({ { -146, -62 }, { -132, -62 }, { -112, -62 } }, 1)
  wait_until(function() return find("Pip").position.x > -120 end, 5, "Pip to cross")
  go { { -92, -60 }, { -60, -57 } }
  bring_home "Pip"
  speak_to "Mabel"
  expect("Babies", "Success")
end

--- Hauls the raft toward a point until `there()`.
local function sail(toward, there)
  for _ = 1, 8 do
    if there() then return end
    steer.shoot(toward)
    local until_time = now() + 2
    wait_until(function() return there() or now() > until_time end, 3)
    steer.let_go()
  end
  error "the raft does not arrive"
end

--- From the islet's bank onto the raft. It hops the last stretch: walked down, the bank may lead it under the
--- raft's edge instead of onto it.
local function board(deck)
  for _ = 1, 3 do
    wait_until(function()
      local way = deck.position - player.position
      steer.head(way)
      return player.parent == deck or vec(way.x, 0, way.z):length() < 7
    end, 20, "the walk to the raft")
    if player.parent ~= deck then
      steer.jump()
      wait(0.2)
      wait_until(function()
        steer.glide(deck.position - player.position)
        return steer.state() == "Walking"
      end, 5, "the hop onto the raft")
    end
    if player.parent == deck then return steer.walk_to(deck, { within = 2.6 }) end
  end
  error "the spider does not board the raft"
end

local function sail_to_islet()
  go { { -26, -53 }, { -34, -34 }, { -44, -24 } }
  speak_to "Skipper"
  expect("Dew", "Active")
  go { { -47, -18 }, { -55, -7.5 } }
  look("pond", { -70, 3, 40 })
  local deck = find "Red Raft/Deck"
  steer.walk_to(deck, { within = 2.6 })
  local islet = find("IsletDew").position
  sail(islet, function() return deck.position:distance(islet) < 11.5 end)
  view "raft"
  take("IsletDew", "IsletDew")
  board(deck)
  local jetty = vec(-55.5, 2.1, -6.7)
  sail(jetty, function() return deck.position:distance(jetty) < 7.5 end)
  go { { -54, -8.5 }, { -47, -18 } }
end

local function reach_under_the_parasol()
  local foot = find("Dewy Parasol").position
  go { { -36, -24 }, { -30, 0 }, { foot.x, foot.z - 7 } }
  climb(foot, 1, function() return player.up.y < -0.8 end)
  steer.walk_to(find "CapDew/Item", { within = 4 })
  steer.look_along(vec(0.9, 0.1, -0.5), 1)
  view "underside"
  take("CapDew", "CapDew")
  drop()
  go { { -30, 0 }, { -36, -24 } }
  speak_to "Skipper"
  expect("Dew", "Success")
end

local function join_the_picnic()
  assert(talk:EntryState("Meadow/Picnic", 2) == "Active")
  go { { -34, -32 }, { -24, -53 }, { -4, -56 }, { 5, -52 }, { 8, -32 } }
  look("updraught", { 16, 16, 8 })
  go({ { 16, -20 }, { 26, -10 } }, 1)
  local top = find("Picnic").position
  steer.look_along(vec(top.x - 26, -12, top.z + 10), 2)
  steer.jump()
  wait_until(function() return player.position.y > top.y + 6 end, 8, "the lift")
  view "aloft"
  wait_until(function()
    steer.glide(top - player.position)
    return steer.state() == "Walking"
  end, 5, "the landing on the cap")
  speak_to("Hostess", "picnic", 0.35)
  expect("Picnic", "Success")
  wait_until(function() return ui.is_shown "FinishedWindow" end, 4, "the level-finished window")
  wait(1)
  assert(game_state() == "LevelFinished" and ui.is_shown "NextIsland")
end

return function(viewer)
  view = viewer
  land()
  race()
  open_the_pantry()
  climb_the_heights()
  fetch_momo()
  bridge_to_pip()
  sail_to_islet()
  reach_under_the_parasol()
  join_the_picnic()
end
