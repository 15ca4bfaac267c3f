-- Rectangles, pictures, texts and layouts. docs/ui.md lists the options.
local theme = import "prefabs/ui/theme"
local ui = {}

local anchors = {
  center = { 0.5, 0.5 }, left = { 0, 0.5 }, right = { 1, 0.5 }, top = { 0.5, 1 }, bottom = { 0.5, 0 },
  top_left = { 0, 1 }, top_right = { 1, 1 }, bottom_left = { 0, 0 }, bottom_right = { 1, 0 },
  -- These stretch: from, to, pivot.
  fill = { 0, 0, 1, 1, 0.5, 0.5 },
  fill_top = { 0, 1, 1, 1, 0.5, 1 }, fill_bottom = { 0, 0, 1, 0, 0.5, 0 },
  fill_left = { 0, 0, 0, 1, 0, 0.5 }, fill_right = { 1, 0, 1, 1, 1, 0.5 },
}

local function pair(value) return type(value) == "number" and { value, value } or value end

local function place(where)
  return type(where) == "string" and (anchors[where] or error("no anchor is named " .. where, 0)) or where
end

--- The options named in a string, such as "color radius", as a table.
function ui.pick(options, names)
  local picked = {}
  for name in names:gmatch "%S+" do picked[name] = options[name] end
  return picked
end

--- The RectTransform for a prefab's options; `defaults` holds those that were left out.
function ui.rect(options, defaults)
  local o = merge(defaults, ui.pick(options, "anchor pivot pos size margin fit grow free"))
  local anchor = place(o.anchor or ((o.size or o.fit) and "center" or "fill"))
  local size, pos, margin = pair(o.size or 0), o.pos or { 0, 0 }, pair(o.margin or 0)
  local left, top, right, bottom = margin[1], margin[2], margin[3] or margin[1], margin[4] or margin[2]
  local pivot = place(o.pivot) or { anchor[5] or anchor[1], anchor[6] or anchor[2] }
  return RectTransform {
    anchorMin = { anchor[1], anchor[2] },
    anchorMax = { anchor[3] or anchor[1], anchor[4] or anchor[2] },
    pivot = pivot,
    sizeDelta = { size[1] - left - right, size[2] - top - bottom },
    anchoredPosition = {
      pos[1] + left - (left + right) * pivot[1], pos[2] + bottom - (top + bottom) * pivot[2],
    },
    fitWidth = o.fit == "width" or o.fit == "both",
    fitHeight = o.fit == "height" or o.fit == "both",
    grow = o.grow, ignoreLayout = o.free,
  }
end

ui.canvas = prefab(function(o)
  return {
    layer = "UI", RectTransform {}, CanvasScaler {},
    Canvas { sortingOrder = o.order, renderMode = o.camera and "Camera" or "Overlay", worldCamera = o.camera },
  }
end)

--- A canvas that stands in the scene; give it a `scale` such as 0.01. It is read looking along its forward.
ui.world_canvas = prefab(function(o)
  return { ui.rect(o), Canvas { renderMode = "World", alwaysOnTop = o.on_top } }
end)

ui.event_system = prefab(function(o)
  return { EventSystem {}, UiInputModule(ui.pick(o, "move submit cancel")), MenuSoundController {} }
end)

ui.group = prefab(function(o) return { ui.rect(o) } end)

local image_fields = "color sprite texture radius stroke arc softness shade outline outlineColor "
  .. "shadowColor shadowOffset shadowSoftness raycastTarget"

ui.image = prefab(function(o) return { ui.rect(o), Image(ui.pick(o, image_fields)) } end)

ui.icon = prefab(function(o)
  return { ui.rect(o, { size = 48 }), Image(merge({ color = theme.ink }, ui.pick(o, image_fields))) }
end)

--- An icon on a coloured disc.
ui.badge = prefab(function(o)
  local size = o.size or 64
  return {
    ui.rect(o, { size = size }),
    Image { color = o.color or theme.orange, radius = size, shade = "#e6dfe8" },
    ui.icon "Icon" { sprite = o.sprite, color = theme.white, size = size * 0.62 },
  }
end)

local card = {
  color = theme.paper, radius = 44, outline = 6, outlineColor = theme.white,
  shadowColor = theme.shadow, shadowOffset = { 0, -14 }, shadowSoftness = 22,
}

ui.card = prefab(function(o) return { ui.rect(o), Image(merge(card, ui.pick(o, image_fields))) } end)

--- Dims what lies behind a window, and keeps pointers from it.
ui.veil = prefab(function(o)
  return { ui.rect(o), Image { color = o.color or theme.veil, raycastTarget = true } }
end)

--- Shows the 3D model that is, or becomes, its child.
ui.model = prefab(function(o) return { ui.rect(o), ModelView(ui.pick(o, "angle spin live")) } end)

--- `text` is a field of the text tables; `raw` is shown as it stands.
local function text(style)
  return prefab(function(o)
    local fields = ui.pick(o, "color fontSize minScale lineSpacing bold wrap outline outlineColor shadowColor")
    fields.text, fields.alignment = o.raw, place(o.align)
    return { ui.rect(o), Text(merge(style, fields)), o.text and LocalizedText { field = o.text } }
  end)
end

ui.text = text { color = theme.ink, fontSize = theme.body }
ui.label = text { color = theme.ink, fontSize = theme.body, bold = true, wrap = false }
ui.heading = text { color = theme.ink, fontSize = theme.heading, bold = true, wrap = false }
--- For text straight over the scene.
ui.caption = text {
  color = theme.white, fontSize = theme.body, bold = true,
  outline = 0.11, outlineColor = theme.ink, shadowColor = theme.ink,
}

--- Components that make any element a row or a column.
function ui.across(o)
  return StackLayout {
    direction = "Horizontal", spacing = o.spacing or 16, padding = o.padding, alignment = place(o.align or "center"),
  }
end

function ui.down(o)
  return StackLayout { spacing = o.spacing or 16, padding = o.padding, alignment = place(o.align or "top") }
end

ui.row = prefab(function(o) return { ui.rect(o), ui.across(o) } end)
ui.column = prefab(function(o) return { ui.rect(o), ui.down(o) } end)

ui.grid = prefab(function(o)
  return {
    ui.rect(o),
    GridLayout { columns = o.columns, cellSize = o.cell, spacing = o.spacing or 16, padding = o.padding },
  }
end)

--- A component that makes its object spring into view whenever it is activated; it brings its canvas group.
function ui.pop_in()
  return {
    CanvasGroup {},
    FeedbackPlayer {
      playOnEnable = true,
      { member = "CanvasGroup.alpha", from = 0.01, to = 1, duration = 0.14 },
      { member = "localScale", from = 0.88, to = 1, duration = 0.28, ease = "OutBack" },
    },
  }
end

return ui
