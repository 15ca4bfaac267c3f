-- The photo mode of a level: its camera, its filter, and what lies over the picture.
local ui, panel, hints = import "prefabs/ui", import "prefabs/photo/panel", import "prefabs/photo/hints"
local stickers, frames = import "prefabs/photo/stickers", import "prefabs/photo/frames"

local RADIUS, NARROWEST_APERTURE, SLOTS = 9, 20, 24
local FOCUS = RADIUS - 0.5 -- On the eyes.
local solid = { "Default", "Ground" }

local function range(min, max) return { min = min, max = max } end
local function sound(name) return call("MusicController.PlaySound", "event:/ui/" .. name) end

--- Shows or hides what belongs to play rather than to a photo.
local function show_game(shown)
  return {
    call(ref "UICamera", "Camera.enabled", shown), call(ref "MobileUiCamera", "Camera.enabled", shown),
    call(ref "TargetBead", "MeshRenderer.enabled", shown), call(ref "PreviewLine", "LineRenderer.width", shown and 0.1 or 0),
    call(ref "MainCamera", "Camera.cullingMask", { except = { "UI", "Wardrobe", not shown and "Marker" or nil } }),
    call(ref "PhotoVolume", "Volume.enabled", not shown),
  }
end

local grid = ui.group "PhotoGrid" {
  active = false,
  each({ 1 / 3, 2 / 3 }, function(at)
    local line = { color = "#ffffffc0", shadowColor = ui.theme.shadow, shadowOffset = { 0, 0 }, shadowSoftness = 3 }
    return {
      ui.image "Down" (merge(line, { anchor = { at, 0, at, 1, 0.5, 0.5 }, size = { 3, 0 } })),
      ui.image "Across" (merge(line, { anchor = { 0, at, 1, at, 0.5, 0.5 }, size = { 0, 3 } })),
    }
  end),
}

local vignette = Picture { size = 192, { circle = { 0, 0 }, radius = 1.65, width = 2.3, soft = 0.85 } }

local sticker_canvas = ui.group "StickerCanvas" {
  CanvasGroup { alpha = 0 },
  ui.image "StickerCursor" {
    size = 230, radius = 44, stroke = 5, shadowColor = ui.theme.shadow, shadowOffset = { 0, 0 }, shadowSoftness = 4,
    CanvasGroup {},
    ui.image "StickerPreview" { size = 200 },
  },
  ui.group "Edges" {
    SafeArea {},
    ui.card "Gallery" {
      anchor = "top", pos = { 0, -32 }, size = { 400, 150 }, radius = 75,
      ui.image "Chosen" { size = 170, radius = 85, color = ui.theme.sun, outline = 5, outlineColor = ui.theme.ink },
      ui.image "PrevSticker" { size = 88, pos = { -140, 0 } },
      ui.image "CurrentSticker" { size = 136 },
      ui.image "NextSticker" { size = 88, pos = { 140, 0 } },
    },
    hints.stickers,
  },
}

return prefab(function(o)
  local filter = Material { shader = "Unlit/Texture" }
  return {
    PhotoMode {
      photoModeCameraOrbit = ref "PhotoOrbit", photoModeMenus = ref "PhotoMenus", photoModeGrid = ref "PhotoGrid",
      photoModeVignette = ref "VignetteVeil", stickerController = ref ".", photoModeDebugger = ref ".",
      postProcessingMaterial = filter, blit = Blit { blitMaterial = filter },
      -- With every slider at 0 the spider is in focus and the picture is the game's.
      viewRoll = range(-45, 45), camDist = range(-5, 5), focusDistance = range(1, 2 * FOCUS - 1),
      aperture = range(NARROWEST_APERTURE, 1), exposure = range(-2, 2), verticalArm = range(-1.5, 3),
      OnPhotoModeActivation = call(ref ".", "PhotoModeDoor.SetInside"),
    },
    PhotoModeInputs {
      infoBarController = ref ".", photoModeActionAsset = "PhotoMode",
      submitAction = "PhotoUI/Submit", navigationAction = "PhotoUI/Navigate",
      pauseAction = "Photo/Pause", resetAction = "Photo/Reset",
      toggleInterfaceAction = "Photo/ToggleInterface", toggleGridAction = "Photo/ToggleGrid",
      swapStickerAction = "Photo/SwapSticker", deleteStickerAction = "Photo/DeleteSticker",
      flipStickerAction = "Photo/FlipSticker", modifier1Action = "Photo/Modifier1", modifier2Action = "Photo/Modifier2",
      PauseEvent = call(ref ".", "PhotoModeDoor.Toggle"),
    },
    PhotoModePauser {},
    PhotoModeDoor {
      pauser = ref ".", leaveAction = "PhotoUI/Cancel",
      onEntered = ui.calls(show_game(false), sound "shutter"), onLeft = show_game(true),
    },
    PhotoModeStickerController {
      infoBarController = ref ".", stickerOverlay = ref "StickerOverlay", stickerCanvas = ref "StickerCanvas",
      stickerCursor = ref "StickerCursor", stickerPreview = ref "StickerPreview", stickerActivateButton = ref "AddStickers",
      prevSticker = ref "PrevSticker", currentSticker = ref "CurrentSticker", nextSticker = ref "NextSticker",
      stickerCursorSpeed = 620, stickerRotateSpeed = 130, stickerScaleSpeed = 160,
      stickerSprites = stickers.all, onStamped = sound "sticker",
    },
    InfoBarController {
      photoModeMenus = ref "PhotoMenus", photoModeCameraInputProvider = ref "PhotoCamera",
      defaultInfoBarKeyboard = ref "PhotoKeyboardBar", stickerInfoBarKeyboard = ref "StickerKeyboardBar",
      defaultInfoBarGamepad = ref "PhotoGamepadBar", stickerInfoBarGamepad = ref "StickerGamepadBar",
    },
    PhotoModeDebugger(panel.blocks),
    PhotoModeHandler { photoInput = "Photo/Pause" },
    Screenshot {
      screenshotInputAction = "Capture/Screenshot", screenshotUIInputAction = "Capture/ScreenshotUI",
      screenshotPhotoModeInputAction = "Capture/ScreenshotPhotoMode",
    },

    ui.event_system "PhotoEventSystem" { move = "PhotoUI/Navigate", submit = "PhotoUI/Submit", cancel = "PhotoUI/Cancel" },
    object "PhotoOrbit" {},
    object "PhotoCamera" {
      VirtualCamera { priority = 1, follow = ref "PhotoOrbit", fieldOfView = 48 },
      OrbitFollow {
        xAxis = o.heading + 155, yAxis = 0.6, pitchRange = { -75, 75 }, speed = { 120, -0.5 },
        radius = RADIUS, centerOffset = { 0, 1.2, 0 }, obstacles = solid,
      },
      CameraOffset { obstacles = solid },
      CustomInputProvider { XYAxisAction = "Photo/Orbit" },
    },
    object "PhotoVolume" {
      Volume {
        enabled = false, priority = 10,
        profile = VolumeProfile {
          colorAdjustments = {}, depthOfField = { focusDistance = FOCUS, aperture = NARROWEST_APERTURE },
        },
      },
    },
    ui.canvas "PhotoMode_UI" {
      active = false, order = 300,
      ui.image "VignetteVeil" { texture = vignette, color = "#00000000" },
      each(frames, function(frame) return ui.group(frame.name) { active = false, frame.parts } end),
      ui.group "StickerOverlay" { each(SLOTS, function(i) return ui.image("Slot" .. i) { size = 200, color = "#00000000" } end) },
      grid,
      ui.group "PhotoMenus" { CanvasGroup {}, SafeArea {}, ui.group "PanelFader" { CanvasGroup {}, panel.card }, hints.camera },
      sticker_canvas,
    },
  }
end)
