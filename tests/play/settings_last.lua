-- Every setting is found again after a restart, except the four that start afresh on purpose.
local kept = {
  MouseSensitivityX = 0.125, MouseSensitivityY = 0.25, GamepadSensitivityX = 0.75, GamepadSensitivityY = 1,
  joystickShootWebSensitivityX = 0, joystickShootWebSensitivityY = 0.875,
  MouseInvertXAxis = true, MouseInvertYAxis = true, GamepadInvertXAxis = true, GamepadInvertYAxis = true,
  MasterVolume = 0.5, MusicVolume = 0.25, SoundVolume = 0.75, UiVolume = 0, DialogueVolume = 0.125, TrailerVolume = 0.375,
  ArachnophobiaMode = true, Sprint = true, AutoZoom = true, AutoStopSprint = true, MultiTouch = true,
  AlternativeQuickBuildButton = true, WaterWalking = true, AdvanceBuildingMode = true, GrassShaderEnabled = true,
  MetrixEnabled = true, QuestMarkerSize = 1.5, UISize = 0.75, Brightness = 0.5, Saturation = -20, Contrast = 30,
  ResolutionIndex = 0, QualityIndex = 1, MobileResolution = 1,
}
local fresh = { ControlScheme = "CharacterBased", WebShootMode = "Toggle", VSync = true, Fullscreen = false }
local setters = {
  joystickShootWebSensitivityX = "SetJoyStickShootWebSensitivityX", AdvanceBuildingMode = "SetAdvancedBuildingMode",
  joystickShootWebSensitivityY = "SetJoyStickShootWebSensitivityY",
}

local function open()
  start "scenes/hazards.lua"
  wait(0.1)
  return find("SettingsController").SettingsController
end

local settings = open()
for _, group in ipairs { kept, fresh } do
  for name, value in pairs(group) do
    assert(settings[name] ~= value, name .. " must differ from its default")
    settings[setters[name] or "Set" .. name](settings, value)
    assert(settings[name] == value, name)
  end
end
settings:SetLanguage(1)
settings:SetLanguage(2)
settings:SetResolutionIndex(99)

restart()
settings = open()
for name, value in pairs(kept) do assert(settings[name] == value, name) end
for name, value in pairs(fresh) do assert(settings[name] ~= value, name) end
assert(settings.Language == "German")
assert(find("SettingsController").PerformanceOverlay.enabled and find("Ball").active)

-- The colour settings reach the picture.
settings:SetMetrixEnabled(false)
local function ground() return pixels({ { 640, 100 } })[1] end
local before = ground()
settings:SetBrightness(-1)
assert(ground().y < before.y - 0.1)
settings:SetSaturation(-100)
assert(math.abs(ground().x - ground().z) < 0.02)
