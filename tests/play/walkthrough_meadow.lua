-- Toadstool Meadow by gamepad, from the main menu to the level-finished window.
include("lib/routes/meadow")(function() end)
