-- Every page of every menu is reached, and left again, by mouse.
local menus, ui = include "lib/menus", include "lib/ui"

menus.tour_main_menus(menus.mouse)

start "Workshop"
wait(0.2)
ui.hit "Escape"
menus.tour_pause(menus.mouse)
