-- Falls, water, kill surfaces and getting stuck all end on safe ground.
local steer, hearing = include "lib/steer", include "lib/hearing"

start("scenes/yard.lua")
wait(0.3)
local player, game = steer.player(), find("GameController").GameController
local HOME = vec(5, 2, 5)

local function drop_at(position)
  steer.place(HOME)
  wait(1.2) -- Long enough to be remembered as safe.
  player.BodyMovement:Respawn(position, 0)
  return now()
end

local function expect_respawn(place, within)
  wait_until(function() return game.State == "Respawn" end, within, "the respawn")
  local at = now()
  wait_until(function() return game.State == "Running" end, 3, "the fade")
  wait(0.3)
  assert(player.position:distance(place) < 0.2 and steer.state() == "Walking")
  return at
end

-- Wedged in the air before any jump: crates are pushed, not stood on.
spawn [[return object "Crate" { at = { -10, 6, -10 }, layer = "Movable", BoxCollider { size = 4 } }]]
drop_at(vec(-10, 8, -10))
wait_until(function() return player.position:distance(HOME) < 0.2 end, 5, "the rescue")

drop_at(vec(-50, 2, 0))
expect_respawn(HOME, 3)

sounds()
local dropped = drop_at(vec(50, 1, 0))
local drowned = expect_respawn(HOME, 3)
assert(drowned - dropped > 2 and hearing.counts().water_splash == 1)

spawn [[return object "Embers" {
  at = { -15, 2, 15 }, layer = "Ground", BoxCollider { size = { 6, 0.4, 6 } },
  InstantKillSurface { respawnPosition = ref "Safety" }, object "Safety" { at = { 15, 0, 0 } },
}]]
drop_at(vec(-15, 5, 15))
expect_respawn(vec(0, 2, 15), 1)
steer.toward(vec(-1, 0, 0))
wait_until(function() return game.State == "Respawn" end, 3, "walking into the embers")
steer.release()
expect_respawn(vec(0, 2, 15), 1)

find("SettingsController").SettingsController:SetWaterWalking(true)
drop_at(vec(50, 3, 0))
wait(3)
assert(game.State == "Running" and player.position:distance(vec(50, 0, 0)) < 0.1, "stands on the water")
find("SettingsController").SettingsController:SetWaterWalking(false)

-- The surface is destroyed under it: the spider, its target frame and its footholds are rescued first.
local plank = spawn [[return object "Plank" { at = { 0, 7, -10 }, layer = "Ground", BoxCollider { size = { 6, 0.5, 6 } } }]]
steer.place(vec(0, 7.25, -10))
local other = spawn [[return import("prefabs/spider").walker "Other" { at = { 10, 2, -10 } }]]
wait(0.1)
other.BodyMovement:Respawn(vec(2, 7.25, -10), 0)
wait(0.5)
assert(player.parent.name == "Plank" and other.parent.name == "Plank")
for _, marker in ipairs(find_all("DontDestroyMe")) do marker:ResetParent() end
plank:Destroy()
wait(2)
assert(player.parent.name == "Floor" and other.parent.name == "Floor")
for _, leg in ipairs(player.MasterLegController.Legs) do assert(leg.targetLocal.object.parent.name == "Floor") end

-- Other spiders are put straight back.
local landed = other.position
other.BodyMovement:Respawn(vec(50, 1, 0), 0)
wait(1)
assert(other.position:distance(landed) < 0.2)
