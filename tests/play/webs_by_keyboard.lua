include "lib/web_tour" "keyboard"
