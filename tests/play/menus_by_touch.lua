-- Every page of every menu is reached, and left again, by touch.
local menus, ui = include "lib/menus", include "lib/ui"

menus.tour_main_menus(menus.touch)

start "Workshop"
wait(0.2)
find("GameController").GameController:PauseGame()
wait(0.4)
menus.tour_pause(menus.touch)
