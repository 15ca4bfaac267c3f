-- Every action of the game. Maps answer a shared control in the order they stand here. While a window that stops
-- play shows, the game holds the Player and Emotes maps back, so the B that closes it never reaches the spider.
local bind = import "input/bind"
local key, mouse, pad, stick, cross = bind.key, bind.mouse, bind.pad, bind.stick, bind.cross
local press, hold, value = bind.press, bind.hold, bind.value

local function wasd() return cross(key, "w", "a", "s", "d") end

return InputActionAsset {
  name = "Game",

  InputActionMap {
    name = "Player",
    value("Move", wasd(), stick "leftxy"),
    -- The pointer stays free for the on-screen controls. The stick's scale is in degrees a second.
    value("Look", mouse("delta", { modifier = "<Mouse>/right", scale = { 0.2, 0.2 } }), stick("rightxy", 280)),
    value("Zoom", mouse "scroll/y", pad "rightstick"),
    hold("Jump", key "space", pad "a"),
    hold("Sprint", key "left shift", pad "lefttrigger"),
    press("Interact", key "e", pad "x"),

    -- With a mouse, these two are the on-screen aim stick and build button.
    value("ShootWeb", pad "righttrigger"),
    press("QuickBuild", pad "rightshoulder"),
    press("MovingAnchor", key "q", pad "leftshoulder"),
    press("FixedAnchor", key "r", pad "y"),
    press("DeleteWeb", key "x", pad "b"),

    hold("EmoteWheel1", key "1", pad "dpup"),
    hold("EmoteWheel2", key "2", pad "dpdown"),
    hold("EmoteWheel3", key "3", pad "dpleft"),
    hold("EmoteWheel4", key "4", pad "dpright"),
    press("ShowControls", key "f1", pad "leftstick"),
  },

  InputActionMap {
    name = "Emotes",
    value("MousePosition", mouse "position", stick "rightxy"),
    press("Select", mouse "left", pad "a"),
  },

  InputActionMap {
    name = "UI",
    value("Navigate", cross(key, "up", "left", "down", "right"), wasd(),
      stick "leftxy", cross(pad, "dpup", "dpleft", "dpdown", "dpright")),
    value("Scroll", stick("leftxy", 900), stick("rightxy", 900)),
    press("Left", key "left", key "a", pad "dpleft", pad "leftxy/left"),
    press("Right", key "right", key "d", pad "dpright", pad "leftxy/right"),
    press("Submit", key "return", key "keypad enter", key "space", pad "a"),
    press("Enter", key "return", key "keypad enter", key "space", pad "a", pad "start"),
    press("Back", key "escape", pad "b"),
    press("Pause", pad "start"),
    press("AnyKey", key "any", mouse "any", pad "any", bind.touch "press"),
    press("TabLeft", key "q", pad "leftshoulder"),
    press("TabRight", key "e", pad "rightshoulder"),
    press("PanelLeft", key "pageup", pad "lefttrigger"),
    press("PanelRight", key "pagedown", pad "righttrigger"),
    press("EditBinding", key "return", pad "a"),
    press("ResetBinding", key "delete", pad "y"),
  },

  InputActionMap {
    name = "FreeLook",
    press("Toggle", key "f3"),
    value("Move", wasd(), stick "leftxy"),
    value("Up", key "e", pad "righttrigger"),
    value("Down", key "q", pad "lefttrigger"),
    press("Speed", mouse "scroll"),
  },

  InputActionMap {
    name = "Map",
    value("Move", wasd(), stick "leftxy"),
    value("Zoom", mouse("scroll", { scale = { 0, 1500 } }), stick("rightxy", 200)),
  },

  InputActionMap {
    name = "Capture",
    press("Screenshot", key "f9"),
    press("ScreenshotUI", key "f10"),
    press("ScreenshotPhotoMode", key "f11"),
    press("CustomizationCutscene", key "f8"),
  },

  InputActionMap {
    name = "Console",
    press("Open", key "`", key "f12", bind.kept "opens the console"),
    press("Close", key "escape"),
    press("Return", key "return", key "keypad enter"),
  },
}
