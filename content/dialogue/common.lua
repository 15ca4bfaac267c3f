-- What all islands share.
local cast = import "lib/cast"

return DialogueBook {
  actors = { cast.You },
  variables = { ["Race.Finished"] = false, ["Race.TimePlayer"] = 0 },
}
