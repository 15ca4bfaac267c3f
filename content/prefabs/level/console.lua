-- The developers' console, and the events of the player's input that work it.
local open, close, confirm = "Console/Open", "Console/Close", "Console/Return"

return {
  controller = object "DebugController" {
    DebugController {
      heightHelpBox = 352, openDebugInputAction = open, closeDebugInputAction = close, returnInputAction = confirm,
    },
  },
  bindings = {
    { action = open, onPerformed = call "DebugController.OnOpenDebug" },
    { action = close, onPerformed = call "DebugController.OnCloseDebug" },
    { action = confirm, onPerformed = call "DebugController.OnReturn" },
  },
}
