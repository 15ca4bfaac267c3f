-- Moving the selection ticks; pressing a button clicks, except with keyboard and mouse.
local ui = include "lib/ui"

local function heard()
  local names = {}
  for _, path in ipairs(sounds()) do names[#names + 1] = path:match "^event:/ui/(.*)" end
  return table.concat(names, " ")
end

start "Workshop"
find("ControlPanel").active = true
wait(0.5)
assert(heard() == "", "the first selection is silent")
ui.press "a"
assert(heard() == "click")
ui.hit "Return"
assert(heard() == "")
ui.press "dpdown"
assert(heard() == "select")
find("EventSystem").MenuSoundController:ChangePanel()
ui.press "dpup"
assert(heard() == "", "so is the first one on a new page")

-- Changing the pause menu's page plays its sound, and the first move on the new page makes no tick over it.
find("ControlPanel").active = false
find("GameController").GameController:PauseGame()
wait(0.5)
local function after(button)
  heard()
  ui.press(button)
  wait(0.5)
  return heard()
end
assert(after "rightshoulder" == "page_change")
assert(after "rightshoulder" == "page_change")
assert(after "dpdown" == "")
assert(after "dpdown" == "select")
for _, tab in ipairs { "leftshoulder", "rightshoulder" } do
  assert(after(tab) == "page_change", tab)
  assert(after "dpdown" == "", "the first move after " .. tab .. " ticks")
end
