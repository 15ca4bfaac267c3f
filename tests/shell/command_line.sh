# The game explains how it is started, with or without a display, names the scenes it can start with, and
# refuses what it doesn't understand.
scenes=$(cd "$(dirname "$0")/../../content/scenes" && ls -- *.lua | sed 's/\.lua$//' | LC_ALL=C sort | xargs)
. "$(dirname "$0")/lib/common.sh"

helps() {
  "$@" >said 2>"$work/log"
  grep -q "^Usage: gossamer \[SCENE\]$" said
  [ ! -s "$work/log" ]
}
refuses() {
  if timeout 60 "$@" >said 2>"$work/log"; then echo "the game started with: $*" && exit 1; fi
  grep -q "^Usage: gossamer \[SCENE\]$" "$work/log"
  [ ! -s said ]
}

helps env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$1/gossamer" --help
start_display
helps "$1/gossamer" --help
helps "$1/gossamer" Workshop -h
# Every scene in the content's scenes folder, and nothing else.
[ "$(sed -n 's/^Scenes: //p' said)" = "$scenes" ] || { echo "the help names other scenes than: $scenes" && exit 1; }
refuses "$1/gossamer" Workshop Beach
refuses "$1/gossamer" --fullscreen
