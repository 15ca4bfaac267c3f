-- The main menu's flow: the notice, settings that take effect and last, the trailer, coming back, and quitting.
local ui = include "lib/ui"
local heard = include("lib/hearing").heard

local function state() return find("MenuCanvas").CanvasManager.CurrentCanvas end
local function settings() return find("SettingsController").SettingsController end
start "MainMenu"
wait(0.5)
assert(state() == "Splash" and heard "music/menu")
ui.hit "Return"
assert(state() == "Arachnophobia" and not find("Host/Spider").active, "a spider is shown before the notice")
ui.hit "Right"
ui.hit "Right"
assert(settings().ArachnophobiaMode and find("Phobia/Field/Choice").Text.text == "On" and not find("Phobia/Field/More").active)
ui.hit "Return"
assert(state() == "Main" and not find("Host/Spider").active, "one press went further than the main screen")

-- Settings.
ui.hit "E"
ui.click "OpenAccessibility"
ui.hit "E"
assert(find("Tabs").TabGroup:GetActiveTabIndex() == 1, "the tabs moved under an open page")
assert(find("Arachnophobia").Toggle.isOn)
ui.click "Arachnophobia"
assert(not settings().ArachnophobiaMode and find("Host/Spider").active)
ui.hit "Escape"
ui.click "OpenAudio"
ui.click("MusicVolume/Field/Track", 0.25)
ui.hit "Escape"
ui.click "OpenLanguage"
ui.click "LanguageChoice"
assert(find "Option 1" and not find "Option 2")
ui.hit "Escape"
assert(state() == "Settings", "closing the list also closed the page")
ui.click "LanguageChoice"
ui.click "Option 1"
assert(find("SettingsTitle").Text.text == "Sprache" and find("LanguageChoice/Field/Caption").Text.text == "Deutsch")

restart()
start "MainMenu"
wait(0.5)
assert(find("Start/Label").Text.text == "Los geht's")
ui.press "start"
ui.press "a"
ui.press "rightshoulder"
ui.choose "OpenAudio"
assert(math.abs(find("MusicVolume").Slider.value - 0.25) < 0.01)
ui.press "b"
ui.press "b"
ui.choose "OpenProfiles"
ui.press "righttrigger"
ui.press "a"
assert(settings().WaterWalking and state() == "Main")

-- The trailer ignores keys in its first half second, and loops until a key stops it.
for _ = 1, 3 do ui.press "rightshoulder" end
find("MenuCanvas").CanvasManager.trailerDuration = 2
ui.steer_to "PlayTrailer"
sounds()
ui.press("a", 0.1)
ui.press("b", 0.1)
assert(state() == "Trailer" and ui.is_shown "TrailerScreen" and not ui.is_shown "Main" and heard "idle_trailer")
wait(1)
assert(find("TrailerPlayer").VideoPlayer.Frame > 20, "the video doesn't play")
wait(1.5)
assert(heard "idle_trailer", "the trailer did not start again")
ui.press "a"
assert(state() == "Main" and not ui.is_shown "TrailerScreen" and ui.selected() == find "PlayTrailer")

-- Back from a level, the menu opens on its main screen.
find("SceneController").SceneController:LoadScene "Workshop"
wait_until(function() return scene() == "Workshop" end, 2)
wait(0.6)
ui.press "start"
ui.choose "LeaveIsland"
wait_until(function() return scene() == "MainMenu" end, 2)
wait(0.6)
assert(state() == "Main" and time_scale() == 1 and not ui.is_shown "Splash" and ui.selected())

ui.press "b"
ui.press "b"
assert(state() == "Quit")
ui.press "a"
assert(state() == "Splash", "the press that answered also entered")
ui.press "b"
ui.choose "Leave"
assert(quitting())

-- The window menu's trailer: the press that stops it does not start it again.
restart()
start "MainMenu_Windows"
wait(0.5)
settings():SetMouseInvertYAxis(true)
ui.click "PlayTrailer"
assert(ui.is_shown "TrailerScreen" and not settings().MouseInvertYAxis)
mouse_button("left", true)
wait(0.2)
mouse_button("left", false)
wait(0.2)
assert(ui.is_shown "MainWindow" and not ui.is_shown "TrailerScreen")
ui.choose "PlayTrailer"
ui.press "a"
assert(ui.is_shown "MainWindow" and not ui.is_shown "TrailerScreen")
