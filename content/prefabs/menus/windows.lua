-- The options windows, as the game controller and the window-switching main menu both show them.
local ui, parts, settings = import "prefabs/ui", import "prefabs/menus/parts", import "prefabs/menus/settings"
local windows = {}

windows.fields = {
  optionsMenu = ref "OptionsWindow", controlsMenu = ref "ControlsWindow",
  audioOptions = ref "AudioWindow", graphicsOptions = ref "GraphicsWindow", languageOptions = ref "LanguageWindow",
  accessibilityOptions = ref "AccessibilityWindow", gameplayOptions = ref "GameplayWindow", uiOptions = ref "UIWindow",
}

--- All but the controls window. `o.more` are further buttons for the options window.
function windows.options(o)
  local buttons = merge(each(settings.pages, function(page)
    return parts.window_button("Show" .. page.name, page.name, { text = page.title, icon = page.icon, accent = page.color })
  end), o.more)
  return {
    parts.window "OptionsWindow" {
      title = "Options", icon = "tune", veil = o.veil, first = "ShowAudio", size = { 1240, parts.height_for((#buttons + 1) // 2) },
      body = parts.buttons "Buttons" (merge({ columns = 2 }, buttons)),
    },
    each(settings.pages, function(page)
      return parts.window(page.name .. "Window") {
        title = page.title, icon = page.icon, color = page.color, veil = o.veil, first = page.first,
        size = settings.size_of(page), body = ui.scroll "Rows" { items = page.rows },
      }
    end),
  }
end

return windows
