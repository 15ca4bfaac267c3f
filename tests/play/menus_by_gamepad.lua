-- Every page of every menu is reached, and left again, by gamepad.
local menus, ui = include "lib/menus", include "lib/ui"

menus.tour_main_menus(menus.gamepad)

start "Workshop"
wait(0.2)
ui.press "start"
menus.tour_pause(menus.gamepad)
