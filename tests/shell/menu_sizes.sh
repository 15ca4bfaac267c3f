# The menus and the controls fit a 20:9 phone and a 4:3 screen.
set -eu
play=$(dirname "$0")/../play
for size in 2400x1080 1024x768; do
  "$1/playtest" "$play/menu_layout.lua" --size $size
  "$1/playtest" "$play/control_panel.lua" --size $size
  "$1/playtest" "$play/photo_layout.lua" --size $size
done
