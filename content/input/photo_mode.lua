-- The photo mode's own actions, which go on working while the game's are switched off.
local bind = import "input/bind"
local key, mouse, pad, stick, cross, axis = bind.key, bind.mouse, bind.pad, bind.stick, bind.cross, bind.axis
local press, value = bind.press, bind.value

return InputActionAsset {
  name = "PhotoMode",

  InputActionMap {
    name = "Photo",
    -- It works in play too, so no action of the player's may share its controls.
    press("Pause", key "p", pad "back", bind.kept "opens photo mode"),
    value("Orbit", mouse("delta", { modifier = "<Mouse>/right", scale = { 0.002, 0.002 } }),
      cross(key, "i", "j", "k", "l"), stick "rightxy"),
    value("Modifier1", axis(key, "q", "e"), axis(pad, "lefttrigger", "righttrigger")),
    -- The crane: not on the triggers, one of which is still held when a swing is photographed.
    value("Modifier2", axis(key, "z", "c"), axis(pad, "leftshoulder", "rightshoulder")),
    press("Reset", key "r", pad "leftstick"),
    press("ToggleInterface", key "h", pad "y"),
    press("ToggleGrid", key "g", pad "x"),
    press("SwapSticker", key "tab", pad "y"),
    press("DeleteSticker", key "backspace", pad "rightstick"),
    press("FlipSticker", key "f", pad "x"),
  },

  InputActionMap {
    name = "PhotoUI",
    value("Navigate", cross(key, "up", "left", "down", "right"), cross(key, "w", "a", "s", "d"),
      stick "leftxy", cross(pad, "dpup", "dpleft", "dpdown", "dpright")),
    press("Submit", key "return", key "space", pad "a"),
    value("Point", mouse "position"), -- Brings back the keyboard's hints.
    press("Cancel", key "escape", pad "b"),
  },
}
