-- The four emote wheels and their controller, for the level's canvas. Wheels 1 and 2 hold every emote between them,
-- since touch reaches only those two; 3 and 4 hold them again, the calm ones and the lively ones.
local ui, kit = import "prefabs/ui", import "emotes/kit"
local theme = ui.theme

local RADIUS, WIDTH, GAP = 400, 235, 1.6 -- The gap between two slices is in degrees.
local HALF_SCREEN = 540

local function slice()
  local middle, along = RADIUS - WIDTH / 2 + 4, math.rad(22.5 - GAP / 2)
  return ui.image "Slice" {
    active = false, size = RADIUS * 2, radius = RADIUS, stroke = WIDTH, arc = 45 - GAP,
    ui.label "Label" {
      size = { 190, 130 }, pos = { middle * math.cos(along), middle * math.sin(along) }, align = "center", fontSize = 33,
    },
  }
end

local function wheel(number, names)
  return ui.group("EmoteWheel" .. number) {
    EmoteWheel {
      baseColor = theme.paper, hoverColor = theme.sun,
      sliceContainer = ref "Slices", mobileTouchArea = ref "TouchArea", emoteSlicePrefab = ref "Slice",
      emotes = each(names, function(name) return kit.emotes[name] end),
      minMouseDistanceToSelect = 110 / HALF_SCREEN, maxMouseDistanceToSelect = 1.5,
    },
    ui.veil "TouchArea" { active = false, color = "#2a1f4755", EmoteSelectionArea {} },
    ui.group "Slices" { active = false, size = RADIUS * 2, ui.pop_in() },
    slice(),
  }
end

return ui.group "EmoteController" {
  EmoteController {
    emoteWheel1 = ref "EmoteWheel1", emoteWheel2 = ref "EmoteWheel2", emoteWheel3 = ref "EmoteWheel3", emoteWheel4 = ref "EmoteWheel4",
    emoteWheel1InputAction = "Player/EmoteWheel1", emoteWheel2InputAction = "Player/EmoteWheel2",
    emoteWheel3InputAction = "Player/EmoteWheel3", emoteWheel4InputAction = "Player/EmoteWheel4",
    mousePositionInputAction = "Emotes/MousePosition", selectEmoteInputAction = "Emotes/Select",
    emoteCancelArea = ref "CancelEmote", invalidEmoteSound = ref ".",
    switchEmoteWheelMobile = ref "WheelSwitch", switchEmoteWheelMobileButton = ref "SwitchWheel",
  },
  SoundEmitter { event = "event:/ui/back" },
  wheel(1, { "Yes", "Heart", "Hi", "Kiss", "No", "Applause", "Celebrate", "PointUp" }),
  wheel(2, { "Dab", "Circle", "V", "UpDown", "StompClap", "OmNomNom", "Sleep" }),
  wheel(3, { "Hi", "Yes", "Heart", "Kiss", "No", "PointUp", "OmNomNom", "Sleep" }),
  wheel(4, { "Applause", "Celebrate", "Dab", "V", "Circle", "UpDown", "StompClap" }),
  ui.image "CancelEmote" {
    active = false, size = 120, radius = 60, color = theme.berry, outline = 6, outlineColor = theme.white, raycastTarget = true,
    ui.pop_in(),
    EmoteCancelArea { onPointerDown = call "EmoteController.CancelEmote" },
    ui.icon "Icon" { sprite = "close", color = theme.white, size = 72 },
  },
  ui.group "WheelSwitch" {
    ui.touch_button "SwitchWheel" {
      active = false, icon = "swap_horiz", color = theme.violet, pos = { RADIUS + 20, -RADIUS + 40 },
      on_down = call("EmoteController.MobileSwitchEmoteWheel", true),
    },
  },
}
