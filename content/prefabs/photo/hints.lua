-- The photo mode's hint bars: for the camera and for stickers, each for keyboard and gamepad.
local ui = import "prefabs/ui"

local function pictures(device)
  return function(...)
    return table.concat(each({ ... }, function(name) return ('<sprite name="%s/%s">'):format(device, name) end))
  end
end
local key, mouse, pad = pictures "<Keyboard>", pictures "<Mouse>", pictures "<Gamepad>"

-- What it does, the keys, the buttons, and the action that a click on it performs.
local camera = {
  { "Orbit", mouse("right", "delta"), pad "rightxy" },
  { "Height", key("z", "c"), pad("leftshoulder", "rightshoulder") },
  { "Grid", key "g", pad "x", "Photo/ToggleGrid" },
  { "Hide the menu", key "h", pad "y", "Photo/ToggleInterface" },
  { "Reset", key "r", pad "leftstick", "Photo/Reset" },
  { "Back", key "escape", pad "b", "PhotoUI/Cancel" },
}

local stickers = {
  { "Place", key("w", "a", "s", "d"), pad "leftxy" },
  { "Turn", key("q", "e"), pad("lefttrigger", "righttrigger") },
  { "Resize", key("z", "c"), pad("leftshoulder", "rightshoulder") },
  { "Stick on", key "space", pad "a", "PhotoUI/Submit" },
  { "Swap", key "tab", pad "y", "Photo/SwapSticker" },
  { "Flip", key "f", pad "x", "Photo/FlipSticker" },
  { "Peel off", key "backspace", pad "rightstick", "Photo/DeleteSticker" },
  { "Done", key "escape", pad "b", "PhotoUI/Cancel" },
}

--- A bar also fades the settings in or out, since they would be in the way of a sticker.
local function bar(name, entries, column, panel_alpha)
  return ui.card(name) {
    active = false, anchor = "bottom", pos = { 0, 24 }, size = { 0, 68 }, fit = "width", radius = 34, outline = 4,
    shadowOffset = { 0, -6 }, shadowSoftness = 10,
    ui.across { padding = { 30, 0 }, spacing = 30 },
    FeedbackPlayer {
      playOnEnable = true, { target = ref "PanelFader", member = "CanvasGroup.alpha", to = panel_alpha, duration = 0.15 },
    },
    each(entries, function(entry)
      return ui.row "Hint" {
        size = { 0, 60 }, fit = "width", spacing = 8,
        entry[4] and {
          Image { color = ui.theme.clear, raycastTarget = true },
          Button { navigation = "None", swell = 0.06, onClick = call("Input.Perform", entry[4]) },
        },
        ui.label "Keys" { raw = entry[column], fontSize = 32, fit = "width" },
        ui.label "Words" { text = entry[1], fontSize = 28, fit = "width" },
      }
    end),
  }
end

return {
  camera = { bar("PhotoKeyboardBar", camera, 2, 1), bar("PhotoGamepadBar", camera, 3, 1) },
  stickers = { bar("StickerKeyboardBar", stickers, 2, 0), bar("StickerGamepadBar", stickers, 3, 0) },
}
