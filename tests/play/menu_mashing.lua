-- However fast buttons are mashed, the menus come to rest on one screen with a visible selection.
local ui = include "lib/ui"

local state = 7
local function random(count)
  state = (state * 1103515245 + 12345) % 2147483648
  return state // 65536 % count + 1
end

local screens = {
  "Splash", "Notice", "QuitQuestion", "TrailerScreen", "PlayHome", "CreditsHome", "IslandPage", "ProfilePage", "CreditsPage",
  "MapHome", "QuestsHome", "MapPage", "WardrobePage", "OptionsWindow", "AudioWindow", "GraphicsWindow", "GameplayWindow",
  "AccessibilityWindow", "UIWindow", "LanguageWindow", "SettingsHome", "ControlsHome", "SettingsFrame", "ControlsPage", "BindingsPage",
}

local function mash(buttons, ways_out, rounds)
  for _, name in ipairs(ways_out) do find(name).Button.interactable = false end
  for round = 1, rounds do
    for _ = 1, 8 do
      local first, second = buttons[random(#buttons)], buttons[random(#buttons)]
      pad(first, 1)
      pad(second, random(4) == 1)
      wait()
      pad(first, 0)
      pad(second, 0)
      wait(random(6) / 60)
    end
    wait(0.45)
    local shown = {}
    for _, name in ipairs(screens) do shown[#shown + 1] = ui.is_shown(name) and name or nil end
    local playing = find "GameController" and find("GameController").GameController.State == "Running"
    assert(#shown == (playing and 0 or 1), ("round %d shows: %s"):format(round, table.concat(shown, ", ")))
    assert(playing or shown[1] == "Splash" or ui.selected(), ("round %d: nothing is selected on %s"):format(round, shown[1]))
  end
end

local buttons = { "a", "a", "a", "b", "b", "rightshoulder", "rightshoulder", "leftshoulder", "dpdown", "dpdown", "dpright", "start" }
start "MainMenu"
wait(0.5)
mash(buttons, { "Leave", "PlayTrailer", "Level_Tutorial", "Level_1", "Level_2" }, 100)
start "Workshop"
wait(0.5)
mash(buttons, { "LeaveIsland", "Unstick", "DressUp" }, 100)
