include "lib/web_tour" "gamepad"
