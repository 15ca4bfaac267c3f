-- On every page, in both languages, each text fits its place, lies on the screen and is translated.
-- tests/shell/menu_sizes.sh runs this on other screens too.
local menus, ui = include "lib/menus", include "lib/ui"
local screen = screen_size()
local same_in_german = { Pause = true, Trailer = true }

local function in_list(object)
  return object ~= nil and (object.ScrollView ~= nil or in_list(object.parent))
end

local function check(object, page, german)
  if not object.active then return end
  local text, localized = object.Text, object.LocalizedText
  if text then
    local what = ("'%s' on %s"):format(text.text, page)
    local rect = object.RectTransform.ScreenRect
    assert(text.FittedScale > 0.7, what .. " is too long for its place")
    assert(not text.text:find "name=\"\"", what .. " lacks a picture")
    local inside = rect.x >= 0 and rect.y >= 0 and rect.x + rect.width <= screen.x and rect.y + rect.height <= screen.y
    assert(inside or in_list(object) or page == "ProfileCanvas", what .. " is off the screen")
    assert(not (german and localized) or text.text ~= localized.field or same_in_german[text.text], what .. " is not translated")
  end
  for _, child in ipairs(object.children) do check(child, page, german) end
end

for _, german in ipairs { false, true } do
  restart()
  start "MainMenu"
  find("SettingsController").SettingsController:SetLanguage(german and 1 or 0)
  local function visit(page)
    for _, name in ipairs { "MenuCanvas", "MainCanvas", "ProfileCanvas", "SettingsCanvas" } do
      if find(name) then check(find(name), page, german) end
    end
  end
  local device = german and menus.mouse or menus.gamepad
  menus.tour_main_menus(device, visit)

  start "Workshop"
  wait(0.2)
  ui.hit "Escape"
  menus.tour_pause(device, visit)
  ui.hit "F1"
  visit "ControlsWindow"
  ui.hit "F1"
  find("GameController").GameController:LevelFinished()
  wait(0.5)
  visit "FinishedWindow"
end
