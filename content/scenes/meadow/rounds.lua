-- Who walks a round in the meadow: Hedda, to and fro along the daisy avenue, and Fips, who tags along
-- with whoever passes his hill, but only while they stay.
local characters, map = import "prefabs/characters", import "scenes/meadow/map"
local on = map.on

return object "Meadow Rounds" {
  characters.ant "Hedda" {
    path = { on(55, -36), on(57.5, -18), on(59.5, 4), on(58.5, 24) }, -- Beside the coins, at the edge of the path.
    rests = { [1] = 3, [3] = 4, [4] = 3 }, wear = "scarf", color = "#c9513a", talk = "Meadow/Hedda",
  },
  characters.fly "Fips" { at = on(44, 30), rotation = 200, follows = "near", speed = 4, wear = "acorn_cap" },
}
