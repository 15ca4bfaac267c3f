-- Who walks a round at the temple: Glim, along the beach below the landing, who joins whoever passes.
local characters, land = import "prefabs/characters", import "scenes/temple/land"
local on = land.on

return object "Temple Rounds" {
  characters.baby "Glim" {
    path = { on(-32, -145), on(-18, -149), on(-4, -146), on(-12, -140), closed = true },
    rests = { [2] = 4, [4] = 5 }, follows = true, color = "#c08cff",
  },
}
