-- The course works at any frame rate, and the same input gives the same run.
local course, steer = include "lib/course", include "lib/steer"

local function tour_at(rate)
  restart()
  frame_rate(rate)
  course.start()
  course.tour(true, 15)
  return steer.player().position
end

tour_at(144)
assert(tour_at(30):distance(tour_at(30)) == 0, "the same input ended in two places")
