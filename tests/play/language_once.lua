-- One language setting decides at start, and the text tables follow it; showing the language page changes nothing.
local ui = include "lib/ui"

local function settings() return find("SettingsController").SettingsController end
local function tables() return service("Localization") end

start "MainMenu"
wait(0.5)
-- The text tables alone remember German, as after the save file is lost.
tables().Language = "de"
restart()
start "MainMenu"
wait(0.5)
assert(settings().Language == "English" and tables().Language == "", "the text tables say " .. tables().Language)
assert(find("Start/Label").Text.text == "Start")

settings():SetLanguageToGerman()
restart()
start "MainMenu"
wait(0.5)
assert(tables().Language == "de" and find("Start/Label").Text.text == "Los geht's")
-- Set behind the settings' back, so that any setter that opening the page calls shows.
tables().Language = "fr"
ui.hit "Return"
ui.hit "Return"
ui.hit "E"
ui.click "OpenLanguage"
assert(find("LanguageChoice/Field/Caption").Text.text == "Deutsch")
assert(tables().Language == "fr", "opening the page set the language to " .. tables().Language)
