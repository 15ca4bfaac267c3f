-- Who walks a round on the beach: Sandy, over the dune behind the towel, with a rest in the palm's shade.
local characters, layout = import "prefabs/characters", import "scenes/beach/layout"
local ground = layout.ground_of(layout.shore)

return object "Beach Rounds" (merge(layout.shore.placement, {
  characters.fly "Sandy" {
    path = { ground(-11, 15), ground(-21, 6), ground(-31, 14), ground(-25, 26), closed = true },
    rests = { [1] = 3, [3] = 4 }, wear = "flower", talk = "Beach/Sandy",
  },
}))
