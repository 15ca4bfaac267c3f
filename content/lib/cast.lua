-- The actors who appear on more than one island.
local play = import "lib/play"

return {
  You = play.actor "Player" { isPlayer = true, displayName = { "You", "Du" }, color = "#8f7bea", voice = "spider" },
}
