# Without a window manager, on a large screen and on a tiny one, the window stays on the screen and the
# picture fills it: the main menu looks as it does when drawn off screen at the window's size.
. "$(dirname "$0")/lib/common.sh"
cat >menu.lua <<'SCRIPT'
start "MainMenu"
wait(3)
screenshot("menu.png")
SCRIPT

# Width, height, left and top of the game's window.
geometry() {
  xwininfo -name Gossamer 2>/dev/null |
    awk '/Width:/ { w = $2 } /Height:/ { h = $2 } /Absolute upper-left X:/ { x = $4 }
         /Absolute upper-left Y:/ { y = $4 } END { if (w) print w, h, x, y }'
}
shown() { [ -n "$(geometry)" ]; }
eventually() {
  local what=$1
  shift
  for _ in $(seq 150); do "$@" && return || sleep 0.4; done
  echo "waited in vain for $what" && cat "$work/log" && exit 1
}
# Pixels more than a little unlike those of the picture drawn off screen.
unlike() {
  xwd -silent -name Gossamer >shown.xwd
  compare -fuzz 15% -metric AE xwd:shown.xwd menu.png null: 2>&1 || true
}
# The scenery sways, and over each sway leaves from a seventh to a third of the pixels unlike. The menu cut to the
# corner of a frame only 2.5% larger than the window leaves more than a quarter unlike all the way through, and
# one 10% larger leaves half, so the window has to match at some moment of the sway.
looks_right() { [ "$(unlike)" -lt $((width * height / 4)) ] 2>/dev/null; }

for screen in 1920x1080 320x200; do
  start_display "$screen"
  "$1/gossamer" 2>"$work/log" &
  game=$!
  eventually "the window" shown
  read -r width height left top <<<"$(geometry)"
  echo "on $screen the window is ${width}x$height at $left,$top"
  if [ "$left" -lt 0 ] || [ "$top" -lt 0 ] || [ $((left + width)) -gt "${screen%x*}" ] ||
    [ $((top + height)) -gt "${screen#*x}" ]; then
    echo "the window reaches beyond the screen" && exit 1
  fi

  "$1/playtest" menu.lua --size "${width}x$height"
  eventually "the menu to fill the window" looks_right
  echo "$(unlike) of its $((width * height)) pixels are unlike those drawn off screen"
  kill -TERM $game
  wait $game
done
