-- Tours of the menus: each reaches every page with one device, hands it to `visit`, and returns.
local ui = include "lib/ui"
local menus = {}

local function pointer(press)
  return {
    pick = press,
    back = function() press "Edges/Back" end,
    enter = function() press(ui.is_shown "Splash" and "Invitation/Start" or "Words/Continue") end,
    next_tab = function(name) press(ui.is_shown(name) and name or "NextTab") end,
  }
end

menus.mouse, menus.touch = pointer(ui.click), pointer(ui.tap)
menus.gamepad = {
  pick = ui.choose,
  back = function() ui.press "b" end,
  enter = function() ui.press "a" end,
  next_tab = function() ui.press "rightshoulder" end,
}

local settings_pages = { "Audio", "Graphics", "Gameplay", "Accessibility", "UI", "Language" }

local function tour(device, visit)
  local self = {}
  function self.at(name)
    assert(ui.is_shown(name), name .. " is not shown")
    local has_controls = name ~= "Splash"
    assert(device ~= menus.gamepad or not has_controls or ui.selected(), "nothing is selected in " .. name)
    if visit then visit(name) end
  end
  --- Opens a page from the screen `home`, and comes back in one step.
  function self.page(button, page, home)
    device.pick(button)
    self.at(page)
    assert(not ui.is_shown(home), home .. " still shows behind " .. page)
    device.back()
    assert(ui.is_shown(home) and not ui.is_shown(page), "back did not lead from " .. page .. " to " .. home)
    assert(device ~= menus.gamepad or ui.selected() == find(button), "the selection did not return to " .. button)
  end
  function self.tab(tab, home)
    device.next_tab(tab)
    self.at(home)
  end
  function self.shared_tabs()
    self.tab("SettingsTab", "SettingsHome")
    for _, name in ipairs(settings_pages) do self.page("Open" .. name, name .. "Page", "SettingsHome") end
    self.tab("ControlsTab", "ControlsHome")
    self.page("OpenControls", "ControlsPage", "ControlsHome")
    self.page("OpenBindings", "BindingsPage", "ControlsHome")
  end
  function self.options()
    device.pick "ShowOptions"
    self.at "OptionsWindow"
    for _, name in ipairs(settings_pages) do self.page("Show" .. name, name .. "Window", "OptionsWindow") end
  end
  return self
end

--- From the splash back to the splash.
local function tour_tabs(device, visit)
  local t = tour(device, visit)
  t.at "Splash"
  device.back()
  t.at "QuitQuestion"
  device.pick "Stay"
  device.enter()
  t.at "Notice"
  device.enter()
  t.at "PlayHome"
  t.page("OpenIslands", "IslandPage", "PlayHome")
  t.page("OpenProfiles", "ProfilePage", "PlayHome")
  t.shared_tabs()
  t.tab("CreditsTab", "CreditsHome")
  t.page("OpenCredits", "CreditsPage", "CreditsHome")
  device.back()
  assert(ui.is_shown "PlayHome")
  device.back()
  assert(ui.is_shown "Splash" and not ui.is_shown "Main")
end

local function tour_windows(device, visit)
  local t = tour(device, visit)
  t.at "MainWindow"
  t.page("ShowStart", "StartWindow", "MainWindow")
  t.page("ShowCredits", "CreditsWindow", "MainWindow")
  t.options()
  t.page("ShowControls", "ControlsWindow", "OptionsWindow")
  device.back()
  assert(ui.is_shown "MainWindow")
end

local function tour_canvases(device, visit)
  local t = tour(device, visit)
  t.at "MainCanvas"
  device.pick "OpenProfiles"
  t.at "ProfileCanvas"
  device.pick "Architect"
  wait(0.6)
  t.at "ProfileCanvas/Continue"
  device.back()
  wait(0.6)
  t.at "ProfileCanvas"
  device.back()
  device.pick "OpenSettings"
  t.at "AudioPage"
  for _, name in ipairs { "Graphics", "Gameplay", "Accessibility", "UI", "Language", "Controls" } do
    t.tab(name .. "Tab", name .. "Page")
  end
  device.back()
  assert(ui.is_shown "MainCanvas")
end

function menus.tour_main_menus(device, visit)
  for _, menu in ipairs { { "MainMenu", tour_tabs }, { "MainMenu_Windows", tour_windows }, { "MainMenu_Canvases", tour_canvases } } do
    start(menu[1])
    wait(0.5)
    menu[2](device, visit)
  end
end

--- From the open pause menu back to the game.
function menus.tour_pause(device, visit)
  local t = tour(device, visit)
  t.at "MapHome"
  t.page("OpenMap", "MapPage", "MapHome")
  t.page("OpenWardrobe", "WardrobePage", "MapHome")
  t.options()
  device.back()
  t.tab("QuestsTab", "QuestsHome")
  t.shared_tabs()
  assert(time_scale() == 0, "a page's back also resumed the game")
  device.back()
  assert(time_scale() == 1 and not ui.is_shown "PauseMenu")
end

return menus
