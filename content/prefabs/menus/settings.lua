-- The lists of settings, which every menu shows in its own frame.
local ui = import "prefabs/ui"
local theme = ui.theme
local settings = {}

local function own(operation) return call(ref ".", operation) end

local function toggle(name, text, icon, widget, fields)
  return ui.toggle(name) { text = text, icon = icon, on_change = own "ToggleWidget.SetToggle", widget(fields or {}) }
end

local function slider(name, text, icon, operation, widget, range)
  return ui.slider(name)(merge(range, { text = text, icon = icon, on_change = own(operation), widget, MoveDirection {} }))
end

local function level(kind, text, icon, range)
  return slider(kind, text, icon, "SettingsSlider.SetValue", SettingsSlider { sliderType = kind }, range)
end

local function sensitivity(axis, text, icon)
  return slider(axis, text, icon, "MouseSensitivitySlider.SetSensitivity", MouseSensitivitySlider { sensitivity = axis },
    { field_width = 300 })
end

local function inversion(axis, text, icon) return toggle("Invert" .. axis, text, icon, MouseAxisToggle, { sensitivity = axis }) end

local function dropdown(name, text, icon, operation, widget, options)
  return ui.dropdown(name) { text = text, icon = icon, options = options, on_change = own(operation), widget }
end

--- Steps through the choices of the setting `kind`, and hands the index to `setter`.
settings.selector = prefab(function(o)
  local function arrow(name, icon, side, step)
    return ui.image(name) {
      anchor = side, size = { 130, 80 }, color = theme.clear, raycastTarget = true,
      Button { navigation = "None", onClick = call(ref "../..", "ScrollableButton.ChangeIndex", step) },
      ui.icon "Icon" { sprite = icon, size = 56, anchor = side },
    }
  end
  local fields = {
    navigation = "Vertical", settingType = o.kind, onValueChanged = call("SettingsController." .. o.setter),
    leftArrow = ref "Less", rightArrow = ref "More", textField = ref "Choice", navLeft = "UI/Left", navRight = "UI/Right",
  }
  return merge(ui.line(ScrollableButton, o, fields, {
    Image { color = theme.paper, radius = 20, outline = 2, outlineColor = theme.edge },
    ui.label "Choice" { margin = { 52, 0 }, fontSize = 32 },
    arrow("Less", "chevron_left", "left", -1), arrow("More", "chevron_right", "right", 1),
  }), { MoveDirection {} })
end)

local function note(text)
  return ui.text "Note" { text = text, fit = "height", align = "left", color = theme.faint, fontSize = theme.small, margin = { 28, 0 } }
end

local selector = settings.selector

--- Each has the `name` of its menu window, and `first` names its top row.
settings.pages = {
  {
    name = "Audio", title = "Sound", icon = "volume_up", color = theme.sky, first = "MasterVolume",
    rows = {
      level("MasterVolume", "Everything", "volume_up"),
      level("MusicVolume", "Music", "music_note"),
      level("SoundVolume", "Sound effects", "graphic_eq"),
      level("DialogueVolume", "Voices", "record_voice_over"),
      level("UiVolume", "Menus", "touch_app"),
      level("TrailerVolume", "Trailer", "movie"),
    },
  },
  {
    name = "Graphics", title = "Graphics", icon = "landscape", color = theme.leaf, first = "Quality",
    rows = {
      dropdown("Quality", "Quality", "auto_awesome", "QualityDropdown.SetQuality", QualityDropdown {}),
      dropdown("Sharpness", "Render scale", "blur_on", "MobileResolutionDropdown.SetResolution", MobileResolutionDropdown {},
        { "50 %", "75 %", "100 %" }),
      selector "Resolution" { text = "Resolution", icon = "aspect_ratio", kind = "Resolution", setter = "SetResolutionIndex" },
      toggle("Fullscreen", "Full screen", "fullscreen", FullscreenToggle),
      toggle("VSync", "Vertical sync", "sync", VSyncToggle),
      toggle("Grass", "Waving grass", "grass", GrassShaderToggle),
      level("Brightness", "Brightness", "brightness_6", { min = -1, max = 1 }),
      level("Contrast", "Contrast", "tonality", { min = -50, max = 50 }),
      level("Saturation", "Saturation", "palette", { min = -100, max = 100 }),
      toggle("Metrix", "Show the frame rate", "speed", MetrixToggle),
    },
  },
  {
    name = "Gameplay", title = "Gameplay", icon = "explore", color = theme.orange, first = "Steering",
    rows = {
      dropdown("Steering", "Steering follows", "navigation", "ControlSchemeDropdown.SetControlScheme", ControlSchemeDropdown {},
        { "The camera", "The character" }),
      toggle("AutoStopSprint", "Stop sprinting when you stand still", "directions_run", AutoStopSprintToggle),
      toggle("AdvancedBuilding", "Advanced building", "anchor", AdvancedBuildingModeToggle),
      note "Adds anchors: pin one end of a thread, then spin to wherever you aim.",
    },
  },
  {
    name = "Accessibility", title = "Accessibility", icon = "accessibility_new", color = theme.berry, first = "Arachnophobia",
    rows = {
      toggle("Arachnophobia", "Arachnophobia mode", "sports_basketball", ArachnophobiaModeToggle),
      note "You play as a bouncy ball, without a single leg.",
      toggle("WaterWalking", "Walk on water", "waves", WaterWalkingToggle),
      slider("QuestMarkerSize", "Size of quest markers", "place", "QuestMarkerSlider.SetQuestMarkerSize", QuestMarkerSlider {},
        { min = 0.5, max = 2, steps = 15 }),
    },
  },
  {
    name = "UI", title = "On-screen buttons", icon = "touch_app", color = theme.violet, first = "UISize",
    rows = {
      slider("UISize", "Button size", "zoom_out_map", "UISizeSlider.SetUISize", UISizeSlider {}, { min = 0.7, max = 1.3, steps = 12 }),
      toggle("MultiTouch", "Several fingers on one side", "pan_tool", MultiTouchToggle),
      toggle("AlternativeQuickBuild", "Build button at the top", "thread", AlternativeQuickBuildButtonToggle),
    },
  },
  {
    name = "Language", title = "Language", icon = "translate", color = "#35b5a5", first = "LanguageChoice",
    rows = {
      dropdown("LanguageChoice", "Language", "translate", "LanguageDropdown.SetLanguage", LanguageDropdown {}, { "English", "German" }),
    },
  },
}

settings.camera = {
  name = "Controls", title = "Controls", first = "MouseX",
  rows = {
    sensitivity("MouseX", "Mouse, sideways", "mouse"),
    sensitivity("MouseY", "Mouse, up and down", "mouse"),
    inversion("MouseX", "Mouse: swap left and right", "swap_horiz"),
    inversion("MouseY", "Mouse: swap up and down", "swap_vert"),
    sensitivity("GamepadX", "Stick or drag, sideways", "sports_esports"),
    sensitivity("GamepadY", "Stick or drag, up and down", "sports_esports"),
    inversion("GamepadX", "Stick or drag: swap left and right", "swap_horiz"),
    inversion("GamepadY", "Stick or drag: swap up and down", "swap_vert"),
    sensitivity("JoystickWebShootX", "Web stick, sideways", "web"),
    sensitivity("JoystickWebShootY", "Web stick, up and down", "web"),
  },
}

--- Of a sheet for a page's rows.
function settings.size_of(page) return { 1240, math.min(#page.rows * 92 + 116, 780) } end

return settings
