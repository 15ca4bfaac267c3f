-- Dewdrop Beach by gamepad alone.
include("lib/steer").use "gamepad"
include("lib/routes/tutorial")(function() end)
