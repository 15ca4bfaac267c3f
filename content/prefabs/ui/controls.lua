-- What the player can press. docs/ui.md lists the options.
local theme = import "prefabs/ui/theme"
local ui = merge(import "prefabs/ui/basics")

local selectable_fields = "interactable navigation selectOnLeft selectOnUp selectOnRight selectOnDown"

--- A list of the given calls, each of which may be a list itself, or nil.
function ui.calls(...)
  local result = {}
  for _, item in ipairs(merge { ... }) do
    for _, one in ipairs(item.member and { item } or item) do result[#result + 1] = one end
  end
  return result
end

--- The parts of any control: `class` with these `fields`, lit while selected and ringed in ink.
function ui.control(class, o, look, fields)
  local selects = o.navigation ~= "None"
  return {
    Image {
      radius = look.radius, raycastTarget = true,
      shadowColor = look.lip and theme.shadow or nil, shadowOffset = { 0, -(look.lip or 0) }, shadowSoftness = 1,
    },
    class(merge({
      normalColor = look.color, highlightedColor = look.hover or theme.honey,
      selectedColor = look.selected or theme.sun, pressedColor = look.pressed or theme.orange,
      disabledColor = theme.sand, swell = look.swell, selectionMark = ref "Ring",
    }, ui.pick(o, selectable_fields), fields)),
    selects and SelectOnHover {},
    o.selected and SelectOnEnable {},
    selects and EventTrigger { onSelect = ui.calls(call "MenuSoundController.PlayButtonHoverSound", o.on_select) },
    ui.image "Ring" {
      active = false, free = true, margin = -2, color = theme.ink, stroke = 5, radius = look.radius + 2,
    },
  }
end

function ui.clicked(on_click) return { onClick = ui.calls(call "MenuSoundController.PlayButtonClickSound", on_click) } end

local function caption(o, fields)
  return (o.text or o.raw) and ui.label "Label" (merge({ text = o.text, raw = o.raw }, fields))
end

--- With an `icon` and no text it is round.
ui.button = prefab(function(o)
  local has_text = o.text or o.raw
  local look = { color = o.color or theme.white, radius = o.radius or 48, lip = 8, swell = 0.05 }
  return {
    ui.rect(o, { size = { has_text and 460 or 96, 96 } }),
    ui.control(Button, o, look, ui.clicked(o.on_click)),
    o.icon and not has_text and ui.icon "Icon" { sprite = o.icon, anchor = "fill", size = 0, margin = 18 },
    o.icon and has_text and ui.badge "Badge" { sprite = o.icon, color = o.accent, anchor = "left", pos = { 16, 0 } },
    caption(o, { margin = { o.icon and 96 or 28, 0, 32, 0 }, fontSize = o.fontSize or 38 }),
  }
end)

--- A button that is all picture: its face keeps its `color`. For colour swatches, hats and stickers.
ui.tile = prefab(function(o)
  local look = {
    color = theme.white, hover = theme.white, selected = theme.white, pressed = "#dddddd",
    radius = o.radius or 28, lip = 6, swell = 0.1,
  }
  local parts = ui.control(Button, o, look, ui.clicked(o.on_click))
  parts[1].color = o.color
  return { ui.rect(o, { size = 112 }), parts }
end)

--- Shows what an input `action` is bound to and what it does, and performs it when clicked or touched.
ui.hint = prefab(function(o)
  local look = { color = o.color or theme.paper, radius = 40, lip = 6, swell = 0.05 }
  return {
    ui.rect(o, { size = { 0, 76 }, fit = "width" }),
    ui.control(Button, { navigation = "None" }, look, { onClick = call("Input.Perform", o.action) }),
    ui.across { padding = { 26, 0 }, spacing = 10 },
    SchemeFilter { schemes = { "KeyboardAndMouse", "Gamepad" }, objects = { ref "Prompt" } },
    o.icon and SchemeFilter { schemes = { "Touch" }, objects = { ref "Icon" } },
    ui.label "Prompt" { raw = "<style=" .. o.action .. ">", fit = "width" },
    o.icon and ui.icon "Icon" { sprite = o.icon, size = 44 },
    caption(o, { fit = "width", fontSize = 32 }),
  }
end)

--- A line of a list: its text on the left, and on the right a "Field" that holds `parts`.
function ui.line(class, o, fields, parts, width)
  width = o.field_width or width or 420
  return {
    ui.rect(o, { size = { 0, 80 } }),
    ui.control(class, o, { color = theme.white, radius = 28, pressed = theme.sun, swell = 0.012 }, fields),
    o.icon and ui.icon "Icon" { sprite = o.icon, color = theme.faint, size = 42, anchor = "left", pos = { 24, 0 } },
    caption(o, { align = "left", fontSize = 33, margin = { o.icon and 84 or 28, 0, width + 36, 0 } }),
    ui.group "Field" { anchor = "right", pos = { -16, 0 }, size = { width, 58 }, parts },
  }
end

local function knob(name, size)
  return ui.image(name) { size = size, radius = size, outline = 4, outlineColor = theme.ink }
end

ui.toggle = prefab(function(o)
  local fields = { isOn = o.on, graphic = ref "On", knob = ref "Knob", onValueChanged = o.on_change }
  return ui.line(Toggle, o, fields, {
    ui.image "Off" { color = theme.edge, radius = 30, margin = { 8, 5 } },
    ui.image "On" { color = theme.leaf, radius = 30, margin = { 8, 5 } },
    ui.group "Rail" { margin = { 32, 0 }, knob("Knob", 36) },
  }, 110)
end)

ui.slider = prefab(function(o)
  local fields = {
    minValue = o.min, maxValue = o.max, wholeNumbers = o.whole, value = o.value, steps = o.steps,
    track = ref "Track", fill = ref "Fill", handle = ref "Handle", onValueChanged = o.on_change,
  }
  return ui.line(Slider, o, fields, {
    ui.image "Track" {
      color = theme.edge, radius = 8, margin = { 28, 21 },
      ui.image "Fill" { color = theme.leaf, radius = 8 },
      knob("Handle", 34),
    },
  })
end)

--- A window on a column of `items`.
ui.scroll = prefab(function(o)
  return {
    ui.rect(o),
    Image { color = theme.clear, raycastTarget = true },
    RectMask {},
    ControllerScroll {},
    ScrollView { content = ref "Content", handle = ref "Bar/Thumb", scrollAction = o.action },
    ui.column "Content" {
      anchor = "fill_top", fit = "height", spacing = o.spacing or 12, padding = o.padding or { 22, 12, 34, 12 },
      o.items,
    },
    ui.image "Bar" {
      anchor = "fill_right", size = { 12, -32 }, pos = { -6, 0 }, color = theme.sand, radius = 6,
      ui.image "Thumb" { color = theme.faint, radius = 6 },
    },
  }
end)

local function open_list()
  return ui.veil "List" {
    active = false, color = "#2a1f4733",
    DropdownList { panel = ref "Panel", view = ref "Options", itemTemplate = ref "Option" },
    ui.card "Panel" {
      size = { 420, 480 }, radius = 28, ui.pop_in(),
      ui.scroll "Options" {
        spacing = 8, padding = { 24, 16 },
        items = object "Option" {
          active = false, ui.rect { size = { 0, 68 } },
          ui.control(Button, {}, { color = theme.white, radius = 22 }, ui.clicked()),
          ui.label "Label" { margin = { 16, 0 }, fontSize = 32 },
        },
      },
    },
  }
end

ui.dropdown = prefab(function(o)
  local fields = {
    options = o.options, value = o.value, captionText = ref "Caption", listTemplate = ref "List",
    onValueChanged = o.on_change,
  }
  return merge(ui.line(Dropdown, o, fields, {
    Image { color = theme.paper, radius = 20, outline = 2, outlineColor = theme.edge },
    ui.label "Caption" { margin = { 52, 0 }, fontSize = 32 },
    ui.icon "Arrow" { sprite = "expand_more", anchor = "right", pos = { -8, 0 } },
  }), { open_list() })
end)

local glass = { color = "#3b2e5480", radius = 999, outline = 4, outlineColor = "#ffffffd0", raycastTarget = true }

--- A round button for a thumb, with its picture in the child "Icon".
ui.touch_button = prefab(function(o)
  local size = o.size or 150
  return {
    ui.rect(o, { size = size, pivot = "center" }),
    Image(merge(glass, ui.pick(o, "color"))),
    TouchButton {
      image = ref "Icon", face = ref "Icon", pressedColor = theme.sun,
      onDown = o.on_down, onUp = o.on_up, onPressedChanged = o.on_press,
    },
    ui.icon "Icon" { sprite = o.icon, color = theme.white, size = size * 0.58 },
  }
end)

--- With `roams`, its rectangle is an area in which the stick jumps to the finger; `rest` is its place until then.
ui.joystick = prefab(function(o)
  local range = o.range or 110
  local knob_size = range * 1.15
  return {
    ui.rect(o, { size = range * 2.4, pivot = not o.roams and "center" or nil }),
    Image { color = theme.clear, radius = o.roams and 0 or 999, raycastTarget = true },
    TouchJoystick {
      maxRange = range, knob = ref "Knob", base = o.roams and ref "Base" or nil,
      restRadius = o.dead_zone, onRest = o.on_rest,
      onValueChanged = o.on_move, onDown = o.on_down, onUp = o.on_up, onPressedChanged = o.on_press,
    },
    ui.image "Base" (merge(glass, {
      size = range * 2.4, pos = o.rest, color = o.color, raycastTarget = false,
      ui.image "Knob" {
        size = knob_size, radius = 999, color = theme.paper, shadowColor = theme.shadow, shadowSoftness = 6,
        o.icon and ui.icon "Icon" { sprite = o.icon, size = knob_size * 0.64 },
      },
    })),
  }
end)

return ui
