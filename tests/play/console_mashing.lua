-- No line, however odd, logs an error or leaves the game without a way back to play.
local console = include "lib/console"
start "scenes/yard.lua"
wait(0.2)
math.randomseed(10)
local game = find("GameController").GameController

local ids = {
  "help", "reset_player", "add_coins", "set_coins", "set_web_distance", "move_to", "move_to", "reset_quest", "start_quest",
  "finish_quest", "world_offset", "spider_offset", "camera_offset", "reset_camera", "free_look", "crosshairs", "",
}
local numbers = { "0", "-1", "7.5", "60", "2147483647", "-2147483648", "3e38", "-3e38", "1e-30" }
local junk = { "", "nan", "inf", "1e99", "99999999999", "0x10", "+-1", "%s%n", "Größe", "\xff\xfe", "play", ("9"):rep(400) }
local function any(list) return list[math.random(#list)] end

for _ = 1, 250 do
  local line = any(ids)
  local count = line:find "offset" or line == "move_to" and math.random(3) > 1
  count = count and 3 or line:find "coins" and 1 or math.random(0, 1)
  for _ = 1, math.random(8) == 1 and math.random(0, 5) or count do line = line .. " " .. any(math.random(5) == 1 and junk or numbers) end
  wait_until(function() return game.State ~= "Respawn" end, 2)
  console.open()
  text(line)
  wait(0.05)
  if math.random(12) == 1 then console.hit(any { "F1", "Escape", "Home", "Backspace" }) end
  console.hit "Return"
  if game.State == "Paused" then console.hit "Escape" end
end

wait_until(function() return game.State ~= "Respawn" end, 2)
if game.activeMenuWindow ~= "None" or game.State == "Debugging" then console.hit "Escape" end
console.run "reset_camera"
console.run "reset_player"
wait(1.5)
assert(game.State == "Running" and time_scale() == 1, game.State)
assert(find("MainCamera").position:distance(vec(0, 2, 0)) < 25)
key("W", true)
wait(0.5)
assert(find("Player").position:distance(vec(0, 2, 0)) > 1.5, "the spider does not walk")
