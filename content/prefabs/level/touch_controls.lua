-- The on-screen controls. Each thumb rests on a stick and finds its buttons on an arc around it; the rest of the
-- screen turns the camera. A mouse works them as a finger does.
local ui = import "prefabs/ui"
local theme = ui.theme

local function on(handler, ...) return call(ref "MobileControls", "MobileControls." .. handler, ...) end

local function shown_in(...) return { CanvasGroup {}, ShownInGameStates { states = { ... } } } end

local tinted = { orange = "#f5862ed8", violet = "#8a68dcd8", sky = "#3aa5e0d8", leaf = "#46a845d8", berry = "#e8506ed8" }

local DEAD_ZONE = 0.2
local left_thumb, right_thumb = { 250, 225 }, { -230, 210 }

local function around(thumb, degrees, distance)
  return { thumb[1] + distance * math.cos(math.rad(degrees)), thumb[2] + distance * math.sin(math.rad(degrees)) }
end

local ripple = AnimationClip {
  loop = true, duration = 1.1,
  { object = "Halo", member = "localScale", { 0, 1 }, { 0.9, 1.5, "OutQuad" } },
  { object = "Halo", member = "Image.color", { 0, theme.sun }, { 0.9, theme.sun .. "00", "InQuad" } },
  { member = "localScale", { 0, 1 }, { 0.15, 1.12 }, { 0.5, 1 } },
}

--- Lets a tutorial point at a control.
local function beckons()
  return {
    Animator { states = { { name = "Still" }, { name = "Beckoning", clip = ripple, whileBool = "Animate" } } },
    ui.image "Halo" { color = theme.clear, radius = 999, stroke = 12 },
  }
end

--- Glows while its control is in effect.
local function marker(name)
  return ui.image(name) {
    active = false, margin = -6, color = theme.sun, radius = 999, stroke = 12,
    shadowColor = theme.sun .. "90", shadowOffset = { 0, 0 }, shadowSoftness = 14,
  }
end

--- Beside a keyboard, names the key that does the same.
local function key_cap(action)
  return {
    SchemeFilter { schemes = { "KeyboardAndMouse" }, objects = { ref "Key" } },
    ui.label "Key" { raw = "<style=" .. action .. ">", anchor = "bottom", pivot = "center", size = { 200, 44 }, fontSize = 28 },
  }
end

local function left_button(name, degrees, o)
  return ui.touch_button(name)(merge({ anchor = "bottom_left", pos = around(left_thumb, degrees, 245), size = 104 }, o))
end

local function right_button(name, degrees, o)
  return ui.touch_button(name)(merge({ anchor = "bottom_right", pos = around(right_thumb, degrees, 240), size = 112 }, o))
end

local left = ui.group "LeftHand" {
  anchor = "bottom_left", size = 0, shown_in "Running",
  ui.joystick "MoveStick" {
    anchor = "bottom_left", pivot = "center", pos = left_thumb, range = 105, roams = true, icon = "four_ways",
    color = "#ffffff40", on_move = on "MobileMove", on_up = on "ResetMobileMove", on_press = on "OnJoystickMoveDown",
    dead_zone = DEAD_ZONE, on_rest = on "ResetMobileMove",
    -- A thumb may come down anywhere near; a mouse needs that room for turning the camera.
    SchemeFilter { schemes = { "Touch" }, objects = { ref "Reach" } },
    ui.veil "Reach" { color = theme.clear, size = { 900, 820 }, pos = { 20, 0 } },
  },
  left_button("EmoteButton", 122, { color = tinted.orange, icon = "mood", on_press = on "Emote", beckons() }),
  left_button("ToggleWebButton", 88, { color = tinted.violet, icon = "web", on_down = on "ToggleWeb", marker "ToggleWebActive", beckons() }),
  left_button("MovingAnchorButton", 18, {
    color = tinted.sky, icon = "moving_anchor", on_down = on "MovingAnchor", marker "MovingAnchorActive", key_cap "Player/MovingAnchor",
  }),
  left_button("FixedAnchorButton", -16, {
    color = tinted.orange, icon = "fixed_anchor", on_down = on "FixedAnchor", marker "FixedAnchorActive", key_cap "Player/FixedAnchor",
  }),
}

local function quick_build(name, place)
  return right_button(name, 143, merge(place, { color = tinted.sky, icon = "thread", size = 124, on_down = on "QuickBuild", beckons() }))
end

local right = ui.group "RightHand" {
  anchor = "bottom_right", size = 0,
  ui.group "Actions" {
    shown_in "Running",
    ui.joystick "AimStick" {
      anchor = "bottom_right", pos = right_thumb, range = 95, icon = "web", color = "#8a68dcb0",
      on_move = on "MobileShootLook", on_up = on "ResetMobileLook", dead_zone = DEAD_ZONE, on_rest = on "ResetMobileLook",
      on_press = { on "ShootWeb", on "OnJoystickShootLookDown" },
      marker "ShootWebActive", beckons(),
    },
    ui.touch_button "JumpButton" {
      anchor = "bottom_right", pos = around(right_thumb, 190, 250), size = 164, color = tinted.leaf, icon = "jump",
      on_press = on "Jump", key_cap "Player/Jump",
    },
    quick_build("BottomQuickBuildButton", {}),
    quick_build("TopQuickBuildButton", { pos = around(right_thumb, 82, 410), active = false }),
    right_button("DeleteWebButton", 106, { color = tinted.berry, icon = "content_cut", on_down = on "DeleteWeb", key_cap "Player/DeleteWeb", beckons() }),
    right_button("SprintButton", 68, { color = tinted.orange, icon = "sprint", on_press = on "Sprint", marker "SprintActive", key_cap "Player/Sprint" }),
  },
  -- Low in the aim stick's place, so that even at its largest it stays clear of the answers in a conversation.
  ui.touch_button "InteractButton" {
    active = false, anchor = "bottom_right", pos = { right_thumb[1], 152 }, size = 170, color = theme.orange, icon = "chat_bubble",
    on_down = on "Interact", shown_in("Running", "Dialogue"), key_cap "Player/Interact",
  },
}

local corner = ui.group "Corner" {
  anchor = "top_right", size = 0, shown_in "Running",
  ui.touch_button "PauseButton" { anchor = "top_right", pos = { -84, -76 }, size = 92, icon = "pause", on_down = on "Pause" },
}

return object "MobileControls" {
  MobileControls {
    cam = ref "MobileUiCamera", canvas = ref "TouchCanvas", debugLog = ref "DebugLog",
    uiLeft = ref "LeftHand", uiRight = ref "RightHand", uiCorner = ref "Corner",
    pauseButton = ref "PauseButton", emoteButton = ref "EmoteButton", toggleWebButton = ref "ToggleWebButton",
    interactButton = ref "InteractButton", jumpButton = ref "JumpButton", sprintButton = ref "SprintButton",
    topQuickBuildButton = ref "TopQuickBuildButton", bottomQuickBuildButton = ref "BottomQuickBuildButton",
    deleteWebButton = ref "DeleteWebButton",
    movingAnchorButton = ref "MovingAnchorButton", fixedAnchorButton = ref "FixedAnchorButton",
    joystickMove = ref "MoveStick", joystickShootWeb = ref "AimStick", joystickShootWebIcon = ref "AimStick/Base/Knob/Icon",
    sprintActiveGfx = ref "SprintActive", toggleWebActiveGfx = ref "ToggleWebActive", shootWebActiveGfx = ref "ShootWebActive",
    movingAnchorActiveGfx = ref "MovingAnchorActive", fixedAnchorActiveGfx = ref "FixedAnchorActive",
    shootWebSprite = "web", buildWebSprite = "thread", deleteWebSprite = "content_cut", cancelWebSprite = "close",
    joystickMoveDeadZone = DEAD_ZONE, joystickShootWebDeadZone = DEAD_ZONE,
  },
  SteadyAimRate { degreesPerSecond = 120 },
  ui.canvas "TouchCanvas" {
    camera = ref "MobileUiCamera",
    ui.veil "LookArea" {
      color = theme.clear, shown_in("Running", "PerformEmote", "Dialogue", "FreeLook"),
      DragArea {
        sensitivity = 520, onMove = on "MobileLook",
        onPointerDown = on("OnDragAreaDown", true), onPointerUp = on("OnDragAreaDown", false),
      },
    },
    ui.group "Thumbs" { SafeArea {}, left, right, corner },
    ui.caption "DebugLog" { active = false, anchor = "top", size = { 600, 320 }, align = "top" },
  },
}
