-- The wardrobe window: the seven choices on the left, their picker on the right, and the spider between them.
local ui, parts = import "prefabs/ui", import "prefabs/menus/parts"
local colors, hats, web_colors = import "palettes/spider", import "palettes/hats", import "palettes/web"
local theme = ui.theme

local function menu(operation) return call(ref "WardrobeWindow", "WardrobeMenu." .. operation) end

local function choice(selection, text)
  local is_color = selection ~= "Hat"
  return ui.button(selection .. "Choice") {
    size = { 0, 82 }, on_click = call(ref ".", "WardrobeButton.OpenColorPicker"),
    WardrobeButton { wardrobeSelection = selection, swatch = is_color and ref "Swatch" or nil },
    ui.image "Swatch" {
      anchor = "left", pos = { 16, 0 }, size = 56, radius = 28, color = theme.ink, outline = 3, outlineColor = theme.ink,
      not is_color and ui.icon "Icon" { sprite = "hat", color = theme.white, size = 36 },
    },
    ui.label "Label" { text = text, margin = { 94, 0, 24, 0 }, align = "left", fontSize = 35 },
  }
end

local choices = parts.sheet "Choices" {
  title = "Wardrobe", icon = "checkroom", color = theme.berry, anchor = "left", pos = { 48, 20 }, size = { 500, 860 },
  body = ui.column "Rows" {
    spacing = 14, padding = { 8, 4 },
    choice("Body", "Body Color"), choice("Leg", "Leg Color"),
    choice("Joint", "Joint Color"), choice("Web", "Web Color"),
    choice("Hat", "Hat"), choice("HatColor1", "Hat Color 1"), choice("HatColor2", "Hat Color 2"),
    ui.row "Looks" {
      size = { 0, 82 }, spacing = 14,
      ui.button "RandomLook" { text = "Surprise me", grow = 1, size = { 0, 78 }, fontSize = 29, color = theme.sand, on_click = menu "RandomizeAllColors" },
      ui.button "DefaultLook" { text = "Plain look", grow = 1, size = { 0, 78 }, fontSize = 29, color = theme.sand, on_click = menu "DefaultColors" },
    },
  },
}

local function picker(name, o)
  return parts.sheet(name) {
    active = false, title = o.title, color = theme.violet, anchor = "right", pos = { -48, 20 }, size = { 600, o.height },
    ui.pop_in(), o.picker,
    body = {
      ui.grid "Grid" { margin = { 0, 8, 0, 110 }, columns = o.columns, cell = o.cell, spacing = 16, o.entry },
      ui.button "Cancel" { text = "Cancel", icon = "undo", accent = theme.faint, anchor = "bottom", pos = { 0, 8 }, size = { 340, 84 }, on_click = menu "Back" },
    },
  }
end

local color_picker = picker("ColorPicker", {
  height = 660, columns = 5, cell = 92,
  picker = ColorPicker {
    colorPaletteSo = colors.asset, columns = 5, colorButtonContainer = ref "Grid", colorButtonPrefab = ref "Color",
    colorPickerTitle = ref "Title", backButton = ref "Cancel",
  },
  entry = ui.tile "Color" { active = false, radius = 46 },
})

local hat_picker = picker("HatPicker", {
  title = "Hats", height = 860, columns = 3, cell = { 166, 150 },
  picker = HatPicker {
    hatPaletteSo = hats.asset, columns = 3, hatButtonContainer = ref "Grid", hatButtonPrefab = ref "Hat", backButton = ref "Cancel",
  },
  entry = ui.tile "Hat" {
    active = false, color = "#dff1fb",
    ui.model "Model" { margin = { 0, 6, 0, 40 }, angle = { 16, 165, 0 }, live = true },
    ui.label "Name" { text = "No hat", anchor = "fill_bottom", size = { -16, 34 }, pos = { 0, 6 }, fontSize = 24 },
  },
})

return ui.group "WardrobeWindow" {
  active = false, parts.appear(), parts.selection "BodyChoice",
  WardrobeMenu {
    colorPalette = colors.asset, webColorPalette = web_colors, hatPalette = hats.asset, backInputAction = "UI/Back",
    bodyColorButton = ref "BodyChoice", legColorButton = ref "LegChoice", jointColorButton = ref "JointChoice",
    webColorButton = ref "WebChoice", hatButton = ref "HatChoice",
    hatColor1Button = ref "HatColor1Choice", hatColor2Button = ref "HatColor2Choice",
    colorPicker = ref "ColorPicker", colorPickerWindow = ref "ColorPicker",
    hatPicker = ref "HatPicker", hatPickerWindow = ref "HatPicker",
  },
  ui.group "Edges" { SafeArea {}, choices, color_picker, hat_picker, parts.back_hint() },
}
