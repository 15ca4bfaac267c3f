-- The way through the Twilight Temple, with every quest. It calls `view(name)` wherever there is something to see.
local steer, ui = include "lib/steer", include "lib/ui"
local heard = include("lib/hearing").heard

local FLOOR, SUMMIT, MIDDLE = 13, 69, 44
local GEMS = "Demo0.3/Level2/ProtectGems"
local view

local function story() return service "DialogueSystem" end
local function game_state() return find("GameController").GameController.State end
local function position() return steer.player().position end
local function inside(x, z, height) return { x, FLOOR + (height or 0), MIDDLE + z } end

local function expect(quest, state)
  wait_until(function() return story():QuestState(quest) == state end, 5, quest .. " to be " .. state)
end

--- Through points { x, z } of the terrain.
local function cross(points)
  local land = find("Terrain").TerrainCollider.terrain
  for _, point in ipairs(points) do
    steer.walk_to({ point[1], land:HeightAt(point[1], point[2]) + 0.8, point[2] }, { within = 2.2, keep_going = true })
  end
  steer.release()
end

--- Turns toward a point; `slope` is how far the camera looks up for each unit ahead.
local function admire(name, target, slope)
  local way = vec(target) - position()
  steer.look_along(vec(way.x, 0, way.z):normalized() + vec(0, slope or -0.1, 0), 2)
  view(name)
end

local function talk_to(name)
  steer.walk_to(find(name), { within = 4.8 })
  local way = (find(name).position - position()):normalized()
  steer.look_along(vec(way.x + way.z * 0.7, -0.25, way.z - way.x * 0.7), 3)
  wait(0.4)
  steer.interact()
  assert(story().IsConversationActive, name .. " does not talk")
  wait(1.2)
  view(name:lower())
  steer.talk()
end

local function take(name)
  steer.walk_to(find(name), { within = 2.4 })
  wait(0.2)
  steer.interact()
end

local function throw(name, on)
  local lever = find(name).RotationLever
  local arm = lever.lever.object
  local knob = arm.position + arm.up * 5.1
  steer.shoot { knob.x, knob.y, knob.z }
  wait_until(function() return lever.Activated == on end, 4, name)
  steer.let_go()
end

local function arrive()
  start "MainMenu"
  wait(0.5)
  ui.press "a"
  ui.press "a"
  ui.choose "OpenIslands"
  ui.choose "Level_2"
  wait_until(function() return scene() == "Level_2" and game_state() == "Cutscene" end, 5, "the opening")
  wait(3)
  view "opening"
  wait_until(function() return game_state() == "Running" end, 10, "the end of the opening")
  wait(0.5)
  admire("shore", { 0, 0, 0 }, 0.04)
  steer.toggle_sprint()
  talk_to "Kepi"
  expect("Temple/Stars", "Active")
end

local function gather_stars()
  cross { { -34, -131 }, { -14, -124 }, { 4, -130 } }
  admire("statue", { 20, 9, -128 })
  take "Statue Star/Star"
  assert(story():Variable "Temple.Stars" == 1)
  steer.walk_to({ 8, 3, -130 }, { within = 2.5 })
  cross { { -3, -116 }, { -1, -104 } }
  admire("arch", { 0, 22, -60 }, 0.12)
  cross { { 0, -90 }, { 0, -80 } }
  admire("court", { 0, 22, -30 }, 0.05)
  talk_to "Bolt"
  expect("Temple/Gate", "Active")

  cross { { -8, -64 }, { -14, -56 }, { -36, -58 }, { -52, -63 } }
  admire("grove", { -86, 14, -62 })
  cross { { -70, -68.7 } }
  take "Log Star/Star"
  assert(story():Variable "Temple.Stars" == 2)
  cross { { -70, -68.7 }, { -52, -63 }, { -36, -64 } }
end

local function open_the_gate()
  -- Pushed from behind, again and again, until it rests on the plate.
  local crate, plate = find "Gate Crate", find "Gate Plate"
  cross { { -28, -56 }, { -21, -55 } }
  local function flat(v) return vec(v.x, 0, v.z) end
  wait_until(function()
    local way = flat(plate.position - crate.position)
    local to_crate = flat(crate.position - position())
    steer.toward(to_crate + (to_crate:normalized() - way:normalized()) * 3)
    return way:length() < 1.8
  end, 15, "pushing the crate")
  steer.release()
  wait_until(function() return plate.WeightButton.Activated end, 3, "the plate")
  cross { { -14, -64 }, { 20, -64 }, { 32, -64 } }
  assert(find("Gate").SlidingDoor.state == "Closed", "one switch opened the gate")
  admire("lagoon", { 74, 16, -76 }, -0.25)
  steer.follow({ { 44, 14, -64 }, { 54, 18, -63.4 }, { 66, 20, -63 } }, { within = 2.2 })
  throw("Gate Lever", true)
  admire("from_the_rock", { 0, 36, -10 }, 0)
  expect("Temple/Gate", "Success")
  steer.follow({ { 54, 18, -63.4 }, { 44, 14, -64 }, { 33, 11, -64 } }, { within = 2.2 })

  cross { { 35, -42 }, { 39, -12 } }
  steer.walk_to({ 40, 21, -5 }, { within = 2 })
  take "Terrace Star/Star"
  expect("Temple/Stars", "Success")
  wait(0.6)
  view "terrace"
  steer.walk_to({ 40, 19, -7 }, { within = 2 })
  cross { { 39, -10 }, { 35, -42 }, { 22, -57 }, { 0, -54 } }
end

local function cross_the_embers()
  sounds()
  steer.follow { { 0, FLOOR, -36 }, inside(0, -58) }
  assert(heard "snapshot:/inside_temple", "the temple does not echo")
  steer.pause()
  sounds()
  steer.resume()
  wait(0.2)
  assert(heard "snapshot:/inside_temple", "a pause ended the echo")
  admire("embers", inside(0, -30, 6))

  steer.toward(vec(0, 0, 1))
  wait_until(function() return game_state() == "Respawn" end, 4, "the fire to burn")
  steer.release()
  wait_until(function() return game_state() == "Running" end, 3, "the respawn")
  steer.follow({ inside(18, -58), inside(22, -58, 6), inside(22, -46, 9) }, { within = 2 })
  admire("along_the_wall", inside(30, -20), -0.15)
  steer.follow({ inside(22, -35, 8), inside(22, -34.5, 1), inside(12, -34), inside(0, -30), inside(0, -13) }, { within = 2 })
  admire("round", inside(0, 20, 7))
end

local function is_safe(kind) return story():Variable("Temple." .. kind:lower()) == 1 and find(kind .. " Gem/Ward").active end

--- Spins a chain of threads over the near side of a gem's stand, which lies `ahead`.
local function web(kind, ahead)
  local stand = find(kind .. " Gem")
  local function place(across, up, out)
    local point = stand.position + vec(ahead.z, 0, -ahead.x) * across + stand.up * up - ahead * out
    return { point.x, point.y, point.z }
  end
  steer.anchor(place(-4.2, 3, 4.2))
  for _, knot in ipairs { place(-2.7, 9.1, 2.7), place(2.7, 9.1, 2.7), place(4.2, 3, 4.2) } do
    assert(not is_safe(kind), "too few knots protect the " .. kind .. " gem")
    steer.build(knot)
  end
  steer.drop_anchor()
  assert(is_safe(kind), "the " .. kind .. " gem is not safe")
end

local function opens(name)
  wait_until(function() return find(name .. " Door").SlidingDoor.state == "Open" end, 4, name .. " Door")
end

local function protect_the_gems()
  talk_to "Vesper"
  expect(GEMS, "Active")
  steer.walk_to(inside(0, -6))
  throw("Red Lever", true)
  throw("Blue Lever", true)
  opens "Violet"
  throw("Yellow Lever", true)
  wait(0.5)
  for _, name in ipairs { "Orange Door", "Green Door" } do assert(find(name).SlidingDoor.state == "Closed", "three colours opened " .. name) end

  steer.follow { inside(-16, 0), inside(-35, 0) }
  web("Violet", vec(-1, 0, 0))
  admire("violet", inside(-48, 0, 5))
  steer.delete(find("WebController/Joints").children[1])
  assert(not is_safe "Violet", "three knots still protect it")
  steer.quick_build(inside(-43.8, -4.2, 3))
  assert(is_safe "Violet", "the mended web does not protect it")

  steer.follow { inside(-24, 0), inside(-16, 4), inside(-15, 12), inside(-5, 19), inside(0, 19.5) }
  throw("Blue Lever", false)
  opens "Orange"
  steer.walk_to(inside(0, 31))
  web("Orange", vec(0, 0, 1))
  admire("orange", inside(0, 48, 5))

  steer.walk_to(inside(0, 19.5))
  throw("Red Lever", false)
  steer.follow { inside(5, 16), inside(5, 0) }
  throw("Blue Lever", true)
  opens "Green"
  steer.follow { inside(16, 0), inside(36, 0) }
  web("Green", vec(1, 0, 0))
  admire("green", inside(48, 0), 0.2)
  steer.follow { inside(24, 0), inside(8, -6) }
  talk_to "Vesper"
  expect(GEMS, "Success")
end

local function light_the_beacon()
  take "Evening Star"
  wait_until(function() return find("Hatch").SlidingDoor.state == "Open" end, 4, "the hatch")
  steer.jump()
  wait(1.6)
  view "chimney"
  wait_until(function() return position().y > SUMMIT + 2 end, 10, "the ride up the chimney")
  wait_until(function()
    steer.toward(vec(0, 0, -1))
    return steer.state() == "Walking"
  end, 8, "the landing")
  steer.walk_to(inside(0, -10, 56), { within = 2 })
  admire("summit", inside(0, 17), 0.03)
  throw("Beacon Lever", true)
  wait_until(function() return game_state() == "Cutscene" end, 1, "the finale")
  sounds()
  wait(5)
  view "beacon"
  wait(5)
  view "fireworks"
  assert(heard "event:/game/props/rocket_burst" and game_state() == "Cutscene")
  wait_until(function() return story().IsConversationActive end, 5, "the farewell")
  wait(1.5)
  view "farewell"
  steer.talk()
  expect("Temple/Beacon", "Success")
  wait(1)
  view "reward"
  wait_until(function() return game_state() == "LevelFinished" end, 8, "the end")
  wait(1)
  assert(ui.is_shown "FinishedWindow")
  view "finished"
  steer.choose "KeepExploring"
  wait(1)
  assert(game_state() == "Running" and not find("Curtain Call").active)
end

return function(on_view)
  view = on_view
  arrive()
  gather_stars()
  open_the_gate()
  cross_the_embers()
  protect_the_gems()
  light_the_beacon()
end
