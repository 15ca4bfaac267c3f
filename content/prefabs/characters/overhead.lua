-- What floats above a character: its prompt, its speech bubble and its quest markers.
local ui = import "prefabs/ui"
local theme = ui.theme
local overhead = {}

local PIXEL = 0.00096 -- A sign of this scale for each unit of distance is as large as on the screen's canvas.

-- A canvas that faces the camera, with its lower edge on its object.
local function sign(name, o)
  return object(name) {
    active = o.active, Billboard {}, o.scaling or ScaleWithCameraDistance { scaleFactor = PIXEL }, o.components,
    ui.world_canvas "Sign" { layer = o.layer, size = o.size, pivot = "bottom", on_top = true, o.content },
  }
end

local function tail(name, color, size, y)
  return ui.image(name) { anchor = "bottom", pivot = "center", pos = { 0, y }, size = size, radius = 7, rotation = { 0, 0, 45 }, color = color }
end

--- Shown while the player can talk to it, or do what another `icon` shows.
function overhead.prompt(icon)
  return sign("Prompt", {
    active = false, layer = "Marker", size = { 240, 110 },
    content = ui.group "Pop" {
      pivot = "bottom", ui.pop_in(),
      tail("Tail", theme.white, 34, 22),
      ui.card "Pill" {
        anchor = "bottom", pos = { 0, 24 }, size = { 0, 80 }, fit = "width", radius = 40, outline = 5,
        ui.across { padding = { 24, 0 }, spacing = 10 },
        ui.label "DefaultButton" { raw = "<style=Player/Interact>", fontSize = 42, fit = "width" },
        ui.row "MobileButton" {
          fit = "width", size = { 0, 60 }, spacing = 12,
          SchemeFilter { schemes = { "KeyboardAndMouse", "Gamepad" }, objects = { ref "Key" } },
          ui.label "Key" { raw = "<style=Player/Interact>", fontSize = 42, fit = "width" },
          ui.icon "Talk" { sprite = icon or "textsms", color = theme.violet, size = 52 },
        },
      },
    },
  })
end

--- Its lines appear here instead of on the subtitle card.
function overhead.bubble()
  return sign("Bubble", {
    active = false, size = { 980, 270 },
    components = {
      SubtitlePanelNpc { subtitleText = ref "Words", portraitName = ref "Name", nameplate = ref "Nameplate", doneMark = ref "More" },
      DialogueBubbleColor { images = { ref "Nameplate", ref "Frame", ref "More", ref "Tail" } },
    },
    content = ui.group "Pop" {
      pivot = "bottom", ui.pop_in(),
      tail("Tail", theme.violet, 52, 34),
      ui.card "Paper" {
        anchor = "fill_bottom", pos = { 0, 34 }, fit = "height", outline = 0,
        ui.down { padding = { 44, 44, 76, 32 } },
        ui.image "Frame" { free = true, color = theme.violet, radius = 44, stroke = 7 },
        ui.text "Words" { fit = "height", align = "top_left", fontSize = 38 },
        ui.image "Nameplate" {
          free = true, anchor = "top_left", pos = { 40, 34 }, size = { 160, 62 }, fit = "width",
          color = theme.violet, radius = 31, outline = 5, outlineColor = theme.white,
          ui.across { padding = { 30, 0 } },
          ui.caption "Name" { fit = "width", wrap = false, fontSize = 33 },
        },
        ui.icon "More" { free = true, sprite = "play_circle_filled", color = theme.violet, size = 52, anchor = "bottom_right", pos = { -20, 20 } },
      },
    },
  })
end

local bounce = AnimationClip {
  loop = true, { member = "RectTransform.anchoredPosition", relative = true, { 0, { 0, 0 } }, { 0.5, { 0, 14 } }, { 1, { 0, 0 } } },
}

-- A pin that shows while `o.quest`, or its `o.entry`, is in one of `o.states`.
local function marker(o, number)
  local name = "Marker" .. number
  local states = o.states or { o.entry and "Active" or "Unassigned" }
  local function show(shown) return call(ref(name), "SetActive", shown) end
  local listener, at_first = { quest = o.quest, entry = o.entry }, false
  for _, state in ipairs { "Unassigned", "Active", "Success", "Failure" } do listener["on" .. state] = show(false) end
  for _, state in ipairs(states) do
    listener["on" .. state] = show(true)
    at_first = at_first or state == "Unassigned"
  end
  local color = at_first and theme.orange or theme.leaf
  return {
    listeners = {
      QuestListener(listener),
      o.entry and QuestListener { quest = o.quest, onSuccess = show(false), onFailure = show(false) },
    },
    pin = sign(name, {
      active = at_first, layer = "Marker", size = { 100, 200 }, scaling = QuestMarker { scaleFactor = PIXEL },
      content = ui.group "Pin" {
        anchor = "top", size = { 70, 86 }, Animator { { name = "Bounce", clip = bounce } },
        tail("Tail", theme.white, 30, 17),
        ui.image "Disc" { anchor = "top", size = 66, radius = 33, color = color, outline = 5, outlineColor = theme.white },
        ui.icon "Icon" { anchor = "top", pos = { 0, -10 }, size = 46, color = theme.white, sprite = o.icon or at_first and "priority_high" or "star" },
      },
    }),
  }
end

--- Quest markers, for any object. They make way during conversations.
function overhead.markers(list)
  local markers = each(list, marker)
  return {
    ConversationListener { onStart = call(ref "Pins", "SetActive", false), onEnd = call(ref "Pins", "SetActive", true) },
    each(markers, function(one) return one.listeners end),
    object "Pins" { each(markers, function(one) return one.pin end) },
  }
end

return overhead
