-- In both languages, each text of the photo mode fits its place and lies on the screen.
-- tests/shell/menu_sizes.sh runs this on other screens too.
local ui = include "lib/ui"
local screen = screen_size()

local function check(object)
  if not object.active then return end
  if object.Text then
    local rect = object.RectTransform.ScreenRect
    assert(object.Text.FittedScale > 0.85, object.Text.text .. " is too long for its place")
    assert(rect.x >= 0 and rect.y >= 0 and rect.x + rect.width <= screen.x + 1 and rect.y + rect.height <= screen.y + 1,
      object.Text.text .. " is off the screen")
  end
  for _, child in ipairs(object.children) do check(child) end
end

start "scenes/yard.lua"
for language, second_filter in pairs { [0] = "Honey", "Honig" } do
  find("SettingsController").SettingsController:SetLanguage(language)
  ui.hit "P"
  for option = 6, 1, -1 do
    find("PhotoFilter").Slider.value, find("PhotoFrame").Slider.value = option, option
    check(find "PhotoMode_UI")
  end
  assert(find("PhotoFilter/Field/Choice").Text.text == second_filter)
  ui.click "AddStickers"
  check(find "PhotoMode_UI")
  for _ = 1, 2 do
    ui.press "x"
    check(find "PhotoMode_UI")
    ui.press "b"
  end
end
