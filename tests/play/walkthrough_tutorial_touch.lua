-- Dewdrop Beach by touch alone.
include("lib/steer").use "touch"
include("lib/routes/tutorial")(function() end)
