-- Dewdrop Beach: a crescent of islets round a lagoon, with a lesson on each and a lighthouse at the end.
local layout, lessons = import "scenes/beach/layout", import "scenes/beach/lessons"

return {
  import "prefabs/level" {
    start = layout.start, heading = layout.start_heading, pitch = -5,
    music = "Tutorial", next = "Level_1", on_skip_tutorial = lessons.skip,
  },
  import "scenes/beach/island",
  import "scenes/beach/shore",
  import "scenes/beach/castle",
  import "scenes/beach/crossing",
  import "scenes/beach/clam_rock",
  import "scenes/beach/lighthouse",
  import "scenes/beach/hints",
  import "scenes/beach/rounds",
  lessons.objects,
}
