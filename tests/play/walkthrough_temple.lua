-- The Twilight Temple by gamepad, from the main menu to the last firework.
include "lib/routes/temple" (function() end)
