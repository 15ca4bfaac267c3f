-- The island from above, for the pause menu. Its camera runs only while the map is shown.
local ui = import "prefabs/ui"
local theme = ui.theme
local map = {}

local HEIGHT = 160
local picture = RenderTexture { size = { 1184, 560 } }

map.rig = object "MapRig" {
  active = false,
  MapCameraController {
    moveInputAction = "Map/Move", zoomInputAction = "Map/Zoom", movementSpeed = 160,
    cameraPosition = ref "MapView", followTarget = ref "MapTarget", confiner = ref "MapView", vCam = ref "MapView",
  },
  object "MapTarget" { at = { 0, HEIGHT, 0 } },
  object "MapView" {
    at = { 0, HEIGHT, 0 }, rotation = { 90, 0, 0 },
    VirtualCamera { channel = "Map", follow = ref "MapTarget", orthographicSize = 170 },
    FixedFollow {}, Confiner { center = { 0, HEIGHT, 0 }, size = { 400, 10, 400 } },
  },
  object "MapCamera" {
    Camera { orthographic = true, targetTexture = picture, cullingMask = { except = { "UI", "Wardrobe", "Decoration" } } },
    CameraBrain { channel = "Map", ignoreTimeScale = true },
  },
}

function map.show(shown) return call(ref "MapRig", "SetActive", shown) end

map.sheet = {
  title = "Map", icon = "map", color = theme.leaf, size = { 1260, 780 },
  body = {
    ui.image "Picture" {
      anchor = "top", size = { 1184, 560 }, pos = { 0, -8 }, radius = 28, texture = picture,
      ui.icon "You" {
        sprite = "place", size = 76, pivot = "bottom", color = theme.berry, shadowColor = theme.white, shadowOffset = { 0, -4 },
        MapPin { camera = ref "MapCamera", target = ref "Player" },
      },
    },
    SchemeFilter { schemes = { "KeyboardAndMouse", "Gamepad" }, objects = { ref "Keys" } },
    ui.text "Keys" {
      text = "<style=Map/Move> Move      <style=Map/Zoom> Zoom", anchor = "bottom_left", size = { 700, 100 }, pos = { 24, 0 },
      align = "left", fontSize = 32, bold = true,
    },
    ui.button "CloseMap" {
      text = "Done", size = { 280, 84 }, anchor = "bottom_right", pos = { -24, 12 }, navigation = "Explicit",
      on_click = call("Input.Perform", "UI/Back"),
    },
  },
}

return map
