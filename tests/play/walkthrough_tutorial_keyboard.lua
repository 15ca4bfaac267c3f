-- Dewdrop Beach by keyboard and mouse alone.
include("lib/steer").use "keyboard"
include("lib/routes/tutorial")(function() end)
