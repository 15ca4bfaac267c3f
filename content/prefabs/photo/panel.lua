-- The card with the photo mode's settings.
local ui, frames = import "prefabs/ui", import "prefabs/photo/frames"
local theme = ui.theme
local panel = {}

local ROW, FIELD = { 0, 62 }, 250

local function photo(operation, ...) return call(ref "PhotoMode", "PhotoMode." .. operation, ...) end

local function slider(operation, text, icon, min)
  return ui.slider("Photo" .. operation) {
    text = text, icon = icon, size = ROW, field_width = FIELD, min = min or -1, max = 1, value = 0, navigation = "Vertical",
    on_change = photo(operation, ref "."), CanvasGroup {},
  }
end

local function arrow(side, sprite)
  return ui.icon(side) {
    sprite = sprite, anchor = side:lower(), size = 50, raycastTarget = true,
    Button { navigation = "None", swell = 0.2, onClick = call(ref "../..", "Slider.Step", side) },
  }
end

--- `options` lists { title, call }.
local function chooser(name, text, icon, options)
  local fields = {
    wholeNumbers = true, track = ref "Track", handle = ref "Handle",
    onValueChanged = call(ref ".", "TextSlider.UpdateTextSlider"),
  }
  return object(name) {
    ui.line(Slider, { text = text, icon = icon, size = ROW, navigation = "Vertical" }, fields, {
      ui.label "Choice" { text = options[1][1], fontSize = 29, margin = { 44, 0, 44, 12 } },
      ui.group "Track" {
        anchor = "bottom", pos = { 0, 4 }, size = { 18 * (#options - 1), 8 },
        each(#options, function(i)
          return ui.image "Dot" { anchor = { (i - 1) / (#options - 1), 0.5 }, pivot = "center", size = 8, radius = 4, color = theme.edge }
        end),
        ui.image "Handle" { size = 10, radius = 5, color = theme.ink },
      },
      arrow("Left", "chevron_left"), arrow("Right", "chevron_right"),
    }, FIELD),
    TextSlider {
      sliderText = ref "Choice", leftArrow = ref "Left", rightArrow = ref "Right",
      activeColor = theme.ink, inactiveColor = theme.edge,
      options = each(options, function(option) return { optionTitle = option[1], optionEvent = option[2] } end),
    },
    CanvasGroup {},
  }
end

local filters = {
  { "No filter", "Unlit/Texture" }, { "Honey", "photo/honey" }, { "Old album", "photo/sepia" }, { "Silver", "photo/silver" },
  { "Moonlight", "photo/moonlight" }, { "Comic", "photo/comic" }, { "Mosaic", "photo/mosaic" },
}

panel.card = ui.card "PhotoPanel" {
  anchor = "left", pos = { 36, 24 }, size = { 590, 0 }, fit = "height", raycastTarget = true,
  ui.down { padding = { 22, 60, 22, 28 }, spacing = 7 }, ui.pop_in(),
  slider("ViewRoll", "Tilt", "screen_rotation"),
  slider("CameraDistance", "Closeness", "zoom_in"),
  slider("FocusDistance", "Focus", "center_focus_strong"),
  slider("Aperture", "Blur", "blur_on", 0),
  slider("Exposure", "Exposure", "wb_sunny"),
  slider("Contrast", "Contrast", "tonality"),
  slider("Saturation", "Saturation", "palette"),
  slider("Vignette", "Vignette", "vignette"),
  chooser("PhotoFilter", "Filter", "filter_vintage", each(filters, function(filter)
    return { filter[1], photo("ChangeFilter", filter[2]) }
  end)),
  chooser("PhotoFrame", "Frame", "filter_frames", merge({ { "No frame", photo "ResetFrame" } }, each(frames, function(frame)
    return { frame.title, photo("ChangeFrame", ref(frame.name)) }
  end))),
  ui.button "AddStickers" {
    text = "Add stickers", icon = "favorite", accent = theme.berry, size = { 0, 84 }, fontSize = 34, navigation = "Vertical",
  },
  ui.card "Ribbon" {
    free = true, anchor = "top", pivot = "center", size = { 380, 84 }, fit = "width", radius = 42, color = theme.sky,
    shade = "#e6dfe8", shadowOffset = { 0, -6 }, shadowSoftness = 8,
    ui.across { padding = { 44, 0 } },
    ui.icon "Icon" { sprite = "photo_camera", color = theme.white, size = 50 },
    ui.heading "Title" { text = "Photo mode", color = theme.white, fit = "width" },
  },
}

--- The debugger's fields: the rows that need each part of the set-up.
panel.blocks = {
  cameraOffsetCanvases = { ref "PhotoCameraDistance" },
  postProcessingCanvases = each({ "FocusDistance", "Aperture", "Exposure", "Contrast", "Saturation" }, function(name)
    return ref("Photo" .. name)
  end),
  filterCanvases = { ref "PhotoFilter" },
}

return panel
