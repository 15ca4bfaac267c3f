# Without a display, or with a graphics driver that is too old, the game says so in one sentence and fails.
. "$(dirname "$0")/lib/common.sh"

refuses() {
  local word=$1
  shift
  if timeout 60 "$@" 2>"$work/said"; then echo "the game started" && exit 1; fi
  cat "$work/said"
  [ "$(wc -l <"$work/said")" -eq 1 ]
  grep -qi "$word" "$work/said"
}

refuses display env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$1/gossamer"
start_display
refuses OpenGL env MESA_GLES_VERSION_OVERRIDE=3.0 "$1/gossamer"
