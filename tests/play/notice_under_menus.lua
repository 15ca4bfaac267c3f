-- A reward's notice that a menu comes over waits behind it, hidden, and shows its full time once the menu is gone.
local ui = include "lib/ui"

-- How each is opened and closed; the close ends on the press that leaves the game.
local cases = {
  { "pause menu", function() ui.hit "Escape" end, function() ui.hit("Escape", 0) end },
  { "wardrobe's page", function() ui.press "start" ui.choose "OpenWardrobe" end, function() ui.press "b" ui.press("b", 0) end },
  { "wardrobe", function() ui.press "start" ui.choose "OpenWardrobe" ui.choose "DressUp" end,
    function() ui.press "b" ui.press("b", 0) end },
  { "how to play", function() ui.hit "F1" end, function() ui.hit("F1", 0) end },
}

for _, case in ipairs(cases) do
  local name, open, close = table.unpack(case)
  start "Level_Tutorial"
  -- After the opening flight.
  local function state() return find("GameController").GameController.State end
  wait_until(function() return state() == "Cutscene" end, 3, "the opening flight")
  wait_until(function() return state() == "Running" end, 10, "the beach")
  local game, popup = find("GameController").GameController, find "Notification/Popup"
  game:QuestFinished "Beach/Silk"
  wait(0.3)
  assert(popup.active and find("Popup/Words/Message").Text.text == "You got a conch that hums!")
  open()
  wait(0.5)
  assert(game.activeMenuWindow ~= "None", name .. " did not open")
  assert(not popup.active, "the notice shows under the " .. name)
  wait(3)
  close()
  local closed = now()
  wait()
  assert(game.activeMenuWindow == "None" and popup.active, "the notice did not come back after the " .. name)
  -- Its 2 seconds, and the 0.2 that it takes to shrink away.
  wait_until(function() return not popup.active end, 4, "the notice to go")
  local shown = now() - closed
  assert(shown > 2 and shown < 2.4, ("the notice showed %.2f s after the %s"):format(shown, name))
end
