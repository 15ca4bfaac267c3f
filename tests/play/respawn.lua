-- Falling, drowning and embers each bring the player back behind a fade, with their own sound.
local heard = include("lib/hearing").heard
local game, player

local function begin()
  start "scenes/hazards.lua"
  game, player = find("GameController").GameController, find "Player"
  wait(1.2)
  sounds()
end

local function comes_back(direction, sound, jump_after)
  key(direction, true)
  if jump_after then
    wait(jump_after)
    key("Space", true) wait(0.1) key("Space", false)
  end
  wait_until(function() return game.State == "Respawn" end, 8, "a respawn")
  key(direction, false)
  assert(time_scale() == 0 and not find("GameplayUI").active)
  assert(heard(sound), sound)
  wait(0.2)
  assert(find("RespawnFade/Canvas/Cover").active)
  wait_until(function() return game.State == "Running" end, 2, "the fade to end")
  assert(time_scale() == 1 and find("GameplayUI").active and not find("RespawnFade/Canvas/Cover").active)
  wait(0.5)
  assert(player.BodyMovement.State == "Walking" and math.abs(player.position.y - 2) < 0.3, tostring(player.position))
end

begin()
comes_back("W", "event:/game/general/respawn", 0.8)
begin()
comes_back("D", "event:/game/general/respawn", 0.8)
begin()
comes_back("A", "event:/character/spider/fire_hurt")
assert(player.position:distance(find("Safe spot").position) < 1)

-- A new checkpoint sounds once and hides, and the old one shows again.
begin()
assert(not find("First").MeshRenderer.enabled)
key("S", true)
wait_until(function() return find("First").MeshRenderer.enabled end, 3, "the second checkpoint")
key("S", false)
assert(heard "event:/game/general/checkpoint" and not find("Second").MeshRenderer.enabled)

-- With water walking the pond carries the spider.
begin()
find("SettingsController").SettingsController:SetWaterWalking(true)
key("D", true)
wait(4)
assert(game.State == "Running" and player.position.x > 20 and math.abs(player.position.y - 1.5) < 0.4)
