-- Dewdrop Beach from the main menu to the level-finished window, with the device that `steer.use` chose.
local steer, ui = include "lib/steer", include "lib/ui"
local beach = include "lib/beach"

local at, ahead, expect_hint = beach.at, beach.ahead, beach.expect_hint

local function climb(view)
  expect_hint "Walk"
  beach.expect_buttons {}
  view "shore"
  steer.walk_to(find "Marina", { within = 4 })
  expect_hint "Talk"
  wait(0.3)
  steer.interact()
  wait(1)
  view "marina"
  steer.talk()

  expect_hint "Climb"
  steer.follow { at("Castle", -6, 2, -42) }
  view "sandcastle"
  steer.follow { at("Castle", -4, 2, -22), at("Castle", -4, 13, -20) }
  beach.meet_marina()

  expect_hint "Ceiling"
  view "porch"
  steer.follow { at("Castle", -4, 14, 7), at("Castle", -4, 21, 9) }
  steer.walk_to(at("Awning", 0.5, 0, -8.5))
  assert(steer.player().up.y < -0.9, "it does not hang from the ceiling")
  expect_hint "Drop"
  view "ceiling"
  steer.jump()
  beach.land()
  steer.follow { at("Castle", 9, 14, 3) }
  beach.meet_marina()
end

local function hop(view)
  expect_hint "Jump"
  steer.look_along(ahead "Hops" + vec(0, -0.3, 0), 2)
  view "towers"
  for _, gap in ipairs { { 5.5, 16 }, { 19.5, 29.6 }, { 33, 42 } } do
    steer.walk_to(at("Hops", 0, 14, gap[1]), { keep_going = true })
    steer.jump()
    beach.land(at("Hops", 0, 14, gap[2]))
    assert(steer.player().position.y > 12, "it missed a tower")
  end
  beach.meet_marina()
end

local function swing(view)
  expect_hint "Swing"
  beach.expect_buttons { AimStick = "pulsing" }
  steer.walk_to(at("Crossing", 0, 14, 0))
  steer.aim_at(find "Buoy", 1)
  wait(0.5)
  view "buoy"
  steer.walk_to(at("Crossing", 0, 14, 5))
  local player = steer.player()
  steer.swing(find "Buoy", function() return (player.position - find("Buoy").position):dot(ahead "Crossing") > 7 end,
    { toward = ahead "Crossing", jump = true })
  beach.meet_marina()
end

local function pull(view)
  expect_hint "Pull"
  assert(steer.camera().forward:dot((find("Lever Target").position - steer.camera().position):normalized()) > 0.85, "the lever is out of sight")
  beach.expect_buttons { AimStick = "pulsing", ToggleWebButton = "pulsing" }
  steer.aim_at(find "Lever Target") -- Twice: a dragged camera overshoots at high frame rates.
  steer.shoot(find "Lever Target")
  wait_until(function() return ui.is_shown "Pearl" end, 4, "the clam to open")
  steer.let_go()
  expect_hint "Return"
  wait(0.8)
  view "clam"
  steer.walk_to(at("Clam", 0, 0, -8), { within = 1.5 })
  wait(0.3)
  steer.interact()
  assert(not ui.is_shown "Pearl/Item", "the pearl was not taken")
  steer.follow { at("Clam Rock", -3, 9, 3) }
  beach.meet_marina()
end

local function build(view)
  expect_hint "Build"
  beach.expect_buttons { AimStick = "still", ToggleWebButton = "still", BottomQuickBuildButton = "pulsing" }
  steer.walk_to(at("Broken Pier", 0, 9.25, 27))
  steer.aim_at(find "Pier Target")
  view "pier"
  steer.quick_build()
  expect_hint "Cross"
  local player = steer.player()
  local function walk_on_to(z)
    steer.hold(0, 1) -- The camera still looks along the thread.
    wait_until(function() return (player.position - at("Broken Pier", 0, 0, z)):dot(ahead "Broken Pier") > 0 end, 6, "the thread's end")
    assert(player.position.y > 9, "it left the thread")
  end
  walk_on_to(38)
  view "bridge"
  walk_on_to(57)
  beach.meet_marina()
end

local function snip(view)
  expect_hint "Delete"
  beach.expect_buttons { AimStick = "still", ToggleWebButton = "still", BottomQuickBuildButton = "still", DeleteWebButton = "pulsing" }
  steer.aim_at(find "Thread Target")
  view "washing_line"
  steer.delete()
  expect_hint "Return"
  beach.meet_marina()
end

local function dress_up()
  expect_hint "Wardrobe"
  steer.pause()
  steer.choose "OpenWardrobe"
  steer.choose "DressUp"
  steer.back()
  steer.resume()
  expect_hint "Show"
  beach.talk_to "Marina"
end

local function climb_the_lighthouse(view)
  steer.follow({ at("Lighthouse", 0, 0, -14), at("Lighthouse", 0, 6, -9), at("Lighthouse", 0, 30, -7.3) }, { within = 2 })
  view "lighthouse"
  steer.follow { at("Lighthouse", 0, 44, -6.2) }
  local player = steer.player()
  wait_until(function()
    steer.toward(player.forward)
    return player.up.y > 0.9
  end, 5, "the way round the gallery's rim")
  steer.walk_to(find "Morning Dew", { within = 2.5 })
  wait(0.3)
  steer.interact()
  assert(not ui.is_shown "Morning Dew/Item", "the dewdrop was not taken")
  steer.look_along(at("Castle", 0, 0, 0) - steer.player().position, 2)
  wait(2.5)
  view "gallery"

  -- The quick way down. A leap may end on the gallery again, or on a flower.
  local lawn = at("Green", 1, 12, 2)
  for _ = 1, 4 do
    if player.position.y < 13 then break end
    steer.toward(lawn - player.position)
    wait(0.3)
    steer.jump()
    beach.land(lawn)
  end
  steer.release()
end

local function pay_the_fare(view)
  steer.follow { at("Green", 8, 12, 10), at("Green", 12, 12, 19) }
  steer.look_along(ahead "Jetty" + vec(0, -0.25, 0), 2)
  view "jetty"
  steer.follow { at("Jetty", 0, 0, 1) }
  beach.talk_to "Captain"
  expect_hint "Emote"
  beach.expect_buttons { ToggleWebButton = "still", BottomQuickBuildButton = "still", DeleteWebButton = "still", EmoteButton = "pulsing" }
  steer.emote(2)
  wait(0.6)
  view "captain"
  wait_until(function() return beach.state() == "Running" end, 8, "the emote's end")
  expect_hint "Captain"
  beach.talk_to "Captain"
  expect_hint(nil)
  wait(2)
  beach.talk_to "Captain"
end

return function(view)
  beach.enter()
  for _, lesson in ipairs { climb, hop, swing, pull, build, snip, dress_up, climb_the_lighthouse, pay_the_fare } do lesson(view) end
  wait_until(function() return beach.state() == "LevelFinished" and ui.is_shown "NextIsland" end, 4, "the island's end")
  wait(0.5)
  for _, quest in ipairs { "Beach/Legs", "Beach/Silk", "Demo0.3/Tutorial/Customization", "Demo0.3/Tutorial/Emote", "Beach/Voyage" } do
    assert(service("DialogueSystem"):QuestState(quest) == "Success", quest .. " is not finished")
  end
end
