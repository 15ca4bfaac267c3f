-- Coins, a pot full of them, a collectible, checkpoints and the nursery.
local steer, haul, hearing = include "lib/steer", include "lib/haul", include "lib/hearing"
start "Workshop"
wait(0.5)
local player = steer.player()
local function coins() return tonumber(find("CoinsText").Text.text) end
local function interact() key("E", true) wait() key("E", false) wait() end

steer.place(vec(6, 0.5, -48), 90)
steer.walk_to { 30, 0, -48 }
wait(1.5)
assert(coins() == 5 and hearing.counts().coin == 5 and #find("CoinRow").children == 0, tostring(coins()))

local pot = find "CoinPot"
steer.place(vec(18, 0.5, -52), 90)
haul.pull(pot.position + vec(0, 0.8, 0), function() return not pot.alive end, "the pot to break")
assert(coins() == 5)
wait(1.1)
assert(coins() == 8)
wait(1.2)
for _, system in ipairs(find_all "ParticleSystem") do assert(system.object.name ~= "Glint", "a coin's effect stays behind") end

-- Taken twice in one frame, or from no distance in stopped time, a coin counts once.
local function coin_at(p) return spawn(("return import('prefabs/pickups').coin 'Extra' { at = { %.9g, %.9g, %.9g } }"):format(p.x, p.y, p.z)) end
local twice = coin_at(vec(0, 30, 0)).InteractableCoin
twice:OnInteract()
twice:OnInteract()
local game = find("GameController").GameController
game:PauseGame()
wait()
coin_at(player.BodyMovement.root.object.position).InteractableCoin:OnPlayerEnter()
wait(0.1)
game:PauseGame()
wait(0.1)
assert(coins() == 10, tostring(coins()))

local gem = find("Amethyst").InteractableCollectible
steer.place(vec(46, 0.5, -43), 180)
assert(not gem.interactionPrompt.active)
steer.walk_to({ 46, 0, -50 }, { within = 2.5 })
wait(0.3)
assert(gem.interactionPrompt.active)
interact()
assert(not gem.item and not gem.interactionPrompt.active and find("Popup/Words/Message").Text.text == "Amethyst collected!")
interact()
assert(hearing.counts().quest_accepted == 1)

-- Walking by opens the second bud and closes the first; the coals send the spider back to it.
steer.walk_to({ 54, 0, -54 }, { within = 3 })
assert(hearing.counts().checkpoint == 1 and find("FirstBud").MeshRenderer.enabled and not find("SecondBud").MeshRenderer.enabled)
steer.toward(vec(38, 0, -68) - player.position)
wait_until(function() return game.State == "Respawn" end, 4, "the coals")
steer.release()
wait_until(function() return game.State == "Running" end, 3, "the fade")
assert(player.position:distance(find("SecondBud/Spot").position) < 0.6)

local babies = 0
for _, spider in ipairs(game.Spiders) do
  if spider.object.position:distance(vec(11.5, 0, -59)) < 3 then babies = babies + 1 end
end
assert(babies == 2, tostring(babies))

find("SettingsController").SettingsController:SetLanguageToGerman()
gem:ShowCollectNotification()
assert(find("Popup/Words/Message").Text.text == "Amethyst gesammelt!")
