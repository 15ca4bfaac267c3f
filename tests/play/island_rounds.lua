-- The walkers on the three islands meet the player, by gamepad.
include("lib/rounds")(function() end)
