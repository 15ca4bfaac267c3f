-- Rising air, the rush of a fall, rockets, the mill, and the cutscene.
local steer, hearing = include "lib/steer", include "lib/hearing"
start "Workshop"
wait(0.5)
local player, game = steer.player(), find("GameController").GameController

steer.place(vec(20, 0.5, -58), 180)
steer.walk_to { 20, 0, -68 }
wait(0.5)
steer.jump()
wait_until(function() return player.position.y > 29 end, 4, "the lift")
wait(4)
assert(player.position.y > 20 and player.position.y < 38, tostring(player.position.y))

-- Bodies that vanish in the wind are forgotten, and the rest still ride it.
local doomed = spawn [[return import("prefabs/props").crate "Doomed" { at = { 22, 5, -68 } }]]
wait(0.5)
assert(doomed.position.y > 5)
doomed:Destroy()
wait(0.5)

local streaks = find("SpeedWind").ParticleSystem
assert(not streaks.emitting)
sounds()
steer.toward(vec(-1, 0, 0))
wait_until(function() return streaks.emitting end, 4, "the fall")
steer.release()
wait_until(function() return steer.state() == "Walking" end, 3, "the landing")
wait(0.1)
assert(not streaks.emitting and hearing.counts().wind == 1)

local fireworks = find "Fireworks"
fireworks:SetActive(true)
wait(0.1)
local rocket = find_all("Rocket")[1].object
wait(1.6)
fireworks:SetActive(false)
assert(rocket.position.y > 40 and not rocket.Rocket.isMoving and hearing.counts().rocket_burst == 1)
wait(3)
assert(not rocket.alive)

local sails = find "Sails"
local before = sails.up
wait(2)
assert(math.abs(math.deg(math.acos(before:dot(sails.up))) - 32) < 1)

-- The tour takes the picture and the controls, and gives both back; it plays once.
steer.place(vec(74, 0.5, -46), 180)
steer.toward(vec(0, 0, -1))
wait_until(function() return game.State == "Cutscene" end, 3, "the cutscene")
wait(0.5)
local cart, stood = find "Cart", player.position
local first = cart.position
wait(3)
assert(cart.position:distance(first) > 40 and cart.Camera.enabled and not steer.camera().Camera.enabled)
assert(player.position:distance(stood) < 0.3, "the spider walked on")
steer.release()
wait_until(function() return game.State == "Running" end, 1, "its end")
assert(steer.camera().Camera.enabled and not find("Stage").active)
steer.follow({ { 74, 0, -46 }, { 74, 0, -54 } }, { seconds = 4 })
assert(game.State == "Running")
