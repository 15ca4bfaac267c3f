include "lib/web_tour" "touch"
