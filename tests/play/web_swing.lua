-- The web that is held: swinging, pulling, and losing what it hangs on.
local steer, hearing = include "lib/steer", include "lib/hearing"
start "scenes/gap.lua"
wait(0.5)
local player, webs = steer.player(), find("WebController").WebController
local function trigger(value) pad("righttrigger", value) wait(0.05) end

-- The trigger shoots from 0.8 and lets go at 0.2.
steer.aim_at(vec(30, 30, 50))
for _, step in ipairs { { 0.7, false }, { 0.85, true }, { 0.5, true }, { 0.1, false } } do
  trigger(step[1])
  assert(webs.WebActive == step[2] and find("SwingLine").LineRenderer.enabled == step[2], "at " .. step[1])
end

-- A trigger that is let go during a respawn shoots again at the next pull.
trigger(1)
find("GameController").GameController:RespawnPlayer(nil)
trigger(0) wait(1.5)
steer.shoot(vec(30, 30, 50))
steer.let_go()

-- Across the gap, faster than a sprint, and onto the far tower.
steer.aim_at(vec(30, 27, 52))
steer.toward(vec(0, 0, 1)) wait(0.3)
steer.jump() wait(0.45)
trigger(1)
local fastest = 0
wait_until(function()
  fastest = math.max(fastest, player.Rigidbody.Velocity:length())
  return player.position.z > 60
end, 3, "the far side")
trigger(0)
steer.release()
wait_until(function() return steer.state() == "Walking" end, 2, "the landing")
assert(player.parent.name == "Far Tower" and fastest > 13, fastest)

-- A crate comes to the spider, not the spider to the crate.
steer.place({ 60, 0.5, 14 })
local crate, stood = find "Web Crate", player.position
steer.aim_at(crate.position)
trigger(1) wait(2) trigger(0)
assert(crate.position:distance(stood) < 12 and player.position:distance(stood) < 1, tostring(crate.position))

-- A pot that is yanked breaks, once, and the web lets go of it.
steer.place({ 68, 0.5, 8 })
local pot = find "Web Pot"
steer.aim_at(pot.position + vec(0, 0.8, 0))
sounds()
trigger(1)
wait_until(function() return not pot.alive end, 3, "the pot to break")
assert(not webs.WebActive and find("Shard1").active)
assert(hearing.counts().pot_break == 1)
trigger(0)

-- The preset net has held its crate all this time.
assert(not find "Preset Web" and math.abs(find("Net Crate").position.y - 7.75) < 0.2)
