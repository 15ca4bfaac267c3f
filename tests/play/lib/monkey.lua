-- Plays with no idea of the rules: keys, sticks, fingers, the console, settings and hardware, at random.
local monkey = {}

local function one_of(list) return list[math.random(#list)] end
local function chance(share) return math.random() < share end
local function somewhere() return math.random() * (screen_size().x - 1), math.random() * (screen_size().y - 1) end

local keys = { "W", "W", "A", "S", "D", "Space", "Left Shift", "E", "Q", "R", "X", "1", "2", "P", "Return", "Up", "Down", "Left", "Right", "Tab" }
local rare_keys = { "Escape", "Escape", "F1", "F12", "Delete", "Backspace" }
local buttons = { "a", "a", "b", "x", "y", "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft", "dpright", "rightstick" }
local rare_buttons = { "start", "back", "leftstick" }
local sticks, triggers = { "leftx", "lefty", "rightx", "righty" }, { "lefttrigger", "righttrigger" }
local sizes = { { 1280, 720 }, { 2400, 1080 }, { 1024, 768 }, { 480, 270 }, { 720, 1280 } }
local switches = { "ArachnophobiaMode", "WaterWalking", "MultiTouch", "AdvancedBuildingMode", "AutoStopSprint", "GrassShaderEnabled", "MetrixEnabled" }
local commands = {
  "help", "reset_player", "add_coins", "set_coins", "set_web_distance", "move_to", "reset_quest", "start_quest",
  "finish_quest", "world_offset", "spider_offset", "camera_offset", "reset_camera", "free_look", "crosshairs",
}
local words = { "0", "1", "-3", "12.5", "1e30", "nan", "99999999999", "true", "Player", "ä", "%s", "" }

local function tap(send, name)
  send(name, true) wait(2 / 60) send(name, false) wait(2 / 60)
end

local function type_line(line)
  tap(key, "F12")
  text(line) wait()
  tap(key, "Return")
end

local function console_line()
  local line = one_of(commands)
  for _ = 1, math.random(0, 3) do line = line .. " " .. one_of(words) end
  type_line(line)
  if chance(0.8) then tap(key, "Escape") end
end

local function change_a_setting()
  local settings = find("SettingsController").SettingsController
  settings["Set" .. one_of(switches)](settings, chance(0.4))
  settings:SetQualityIndex(math.random(0, 3))
  settings:SetLanguage(math.random(0, 1))
  settings:SetControlScheme(chance(0.2) and "CharacterBased" or "CameraBased")
end

local whims = {
  { 20, function() key(one_of(keys), chance(0.55)) end },
  { 14, function() tap(pad, one_of(buttons)) end },
  { 16, function() pad(one_of(sticks), chance(0.3) and 0 or math.random() * 2 - 1) end },
  { 8, function() pad(one_of(triggers), one_of { 0, 0, 0.5, 1, 1 }) end },
  { 8, function() finger(math.random(3), somewhere()) end },
  { 6, function() finger(math.random(3)) end },
  { 6, function() mouse(somewhere()) end },
  { 6, function() mouse_button(one_of { "left", "left", "right" }, chance(0.5)) end },
  { 1, function() wheel(math.random(-3, 3)) end },
  { 1.5, function() tap(key, one_of(rare_keys)) end },
  { 1, function() tap(pad, one_of(rare_buttons)) end },
  { 0.4, console_line },
  { 0.4, change_a_setting },
  { 0.3, function() resize(table.unpack(one_of(sizes))) end },
  { 0.3, function() plug_pad(false) end },
  { 0.3, function() focus(false) wait(0.1) focus(true) end },
}

local function act()
  local total = 0
  for _, whim in ipairs(whims) do total = total + whim[1] end
  local roll = math.random() * total
  for _, whim in ipairs(whims) do
    roll = roll - whim[1]
    if roll <= 0 then return whim[2]() end
  end
end

local function let_go()
  focus(false) wait() focus(true)
  for _, name in ipairs(keys) do key(name, false) end
  for _, name in ipairs { "left", "right" } do mouse_button(name, false) end
  for id = 1, 3 do finger(id) end
  plug_pad(false)
  wait(1.2)
end

--- With the keys that a lost player would try, the game must come back to a spider that walks.
local function recover()
  local game = find("GameController").GameController
  for attempt = 1, 60 do
    if game.State == "Running" and time_scale() == 1 then break end
    if game.State == "FreeLook" then
      type_line "free_look"
    elseif game.State == "Running" and attempt % 2 == 0 then
      tap(key, "P")
    else
      tap(key, game.State == "Dialogue" and "Return" or "Escape")
    end
    wait(0.6)
  end
  assert(game.State == "Running" and time_scale() == 1, "stuck in " .. game.State .. " at time scale " .. time_scale())

  local player = find "Player"
  for _, direction in ipairs { "W", "D", "S", "A", "W", "D", "S", "A" } do
    local from = player.position
    key(direction, true) wait(0.7) key(direction, false) wait()
    if player.position:distance(from) > 1.5 then return end
  end
  error("the spider doesn't walk; the game is " .. game.State .. ", the spider " .. player.BodyMovement.State)
end

--- Plays a scene for this many seconds of game time.
function monkey.play(scene_name, seconds, seed)
  math.randomseed(seed)
  start(scene_name)
  local finish, is_level = now() + seconds, find "Player" ~= nil
  while now() < finish and not quitting() do
    if is_level and not find "Player" then start(scene_name) end -- It found the way out to the menu.
    act()
    wait(math.random(8) / 60)
  end
  if quitting() then return restart() end
  let_go()
  if find "Player" then recover() end
end

monkey.scenes = { "Workshop", "Level_Tutorial", "Level_1", "Level_2", "MainMenu", "MainMenu_Windows", "MainMenu_Canvases" }

return monkey
