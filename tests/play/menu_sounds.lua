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
