-- Every control, worked by mouse, by gamepad and by two fingers.
local ui = include "lib/ui"

start "Workshop"
find("ControlPanel").active = true
wait(0.5)
local readout, list = find("Readout").Text, find("ControlList").ScrollView
local lantern, wind, weather = find("Firefly").Toggle, find("Breeze").Slider, find("Weather").Dropdown

-- The mouse.
ui.click "Greet"
assert(readout.text == "Hello!")
ui.click "Firefly"
assert(lantern.isOn and find("FireflyGlow").active)
ui.click "Locked"
assert(not find("Locked").Toggle.isOn, "a locked switch moved")
ui.click("Breeze/Label")
assert(wind.value == 5, "a click on the label moved the slider")
ui.click("Breeze/Field/Track", 0.8)
assert(math.abs(wind.value - 8) < 0.2)
ui.click "Weather"
ui.click "Option 2"
assert(weather.value == 2 and find("Weather/Field/Caption").Text.text == "Cloudy" and not weather.IsOpen)

mouse(ui.point "Berry")
mouse_button("left", true)
mouse(ui.point "CoinTile")
mouse_button("left", false)
wait()
assert(readout.text == "Hello!", "a press that was released elsewhere clicked")

mouse(ui.point "Greet")
wait()
wheel(-1)
wait()
assert(list.Scrolled > 0)

-- The gamepad.
ui.steer_to "Breeze"
ui.press "dpleft"
assert(math.abs(wind.value - 7.5) < 0.2)
ui.choose "Weather"
pad("lefty", 1)
wait(1.2)
pad("lefty", 0)
assert(ui.selected() == find "Option 7", "a held stick repeats to the end of the list")
ui.press "b"
assert(not weather.IsOpen and weather.value == 2 and ui.selected() == find "Weather")
ui.press "dpdown"
assert(ui.selected() == find "Sock1", "the locked switch is skipped")
ui.steer_to "Sock6"
local _, bottom = ui.point("Sock6", 0.5, 1)
local _, window_bottom = ui.point("ControlList", 0.5, 1)
assert(bottom <= window_bottom, "the list did not follow the selection")
ui.steer_to "Greet"
ui.press "dpright"
ui.press "a"
assert(readout.text == "Berry")

-- Two fingers at once.
local stick, hop = find("ThumbStick").TouchJoystick, find("Hop").TouchButton
local x, y = ui.point "ThumbStick"
finger(1, x, y)
finger(1, x + stick.maxRange * find("ControlPanel").Canvas.ScaleFactor / 2, y)
finger(2, ui.point "Hop")
wait()
assert(math.abs(stick.Value.x - 0.5) < 0.01 and hop.IsPressed and readout.text == "Hop")
finger(2)
finger(1, x, y - 900)
wait()
assert(not hop.IsPressed and math.abs(stick.Value.y - 1) < 0.01)
focus(false)
wait()
assert(not stick.IsPressed and stick.Value.y == 0, "losing the focus lets go")
finger(1)
focus(true)

-- A finger that drags the list works nothing in it.
local before = wind.value
x, y = ui.point("Breeze/Field/Track", 0.1)
for step = 0, 10 do
  finger(1, x, y - step * 8)
  wait()
end
finger(1)
wait()
assert(list.Scrolled > 50 and wind.value == before)

-- The spare widgets come up without a fault, and the dice shows a digit.
find("ControlPanel"):SetActive(false)
find("SparePanel"):SetActive(true)
wait(1.2)
ui.click "Dice"
local before = now()
wait()
local rate = 1 / (now() - before) -- The frame rate that this run plays at.
assert(find("Dice/Label").Text.text:match "^%d$" and math.abs(tonumber(find("FrameCount").Text.text) - rate) < 0.1 * rate)
assert(not ui.is_shown "DesktopNote")
