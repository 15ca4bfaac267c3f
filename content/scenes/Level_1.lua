-- Toadstool Meadow: help four neighbours, then join them for a picnic on top of the Great Toadstool.
local map = import "scenes/meadow/map"

return {
  import "prefabs/level" { start = map.on(0, -112, 0.3), music = "Level1", next = "Level_2" },
  import "scenes/meadow/countryside",
  import "scenes/meadow/green",
  import "scenes/meadow/nursery",
  import "scenes/meadow/race_course",
  import "scenes/meadow/pantry",
  import "scenes/meadow/pantry_yard",
  import "scenes/meadow/heights",
  import "scenes/meadow/pond",
  import "scenes/meadow/headland",
  import "scenes/meadow/webs",
  import "scenes/meadow/great_toadstool",
  import "scenes/meadow/rounds",
  import("scenes/meadow/story").listeners,
}
