# The shipped program opens a real window from any folder, answers real input, and keeps what it saved
# when it is told to end.
. "$(dirname "$0")/lib/common.sh"
start_display
xwd -root -silent >empty
"$1/gossamer" Workshop 2>"$work/log" &
game=$!

# How many of the picture's bytes differ from the one taken before.
changed_bytes() { cmp -l "$1" <(xwd -root -silent) | wc -l || true; }
eventually() {
  local what=$1
  shift
  for _ in $(seq 300); do "$@" && return || sleep 0.2; done
  echo "waited in vain for $what" && cat "$work/log" && exit 1
}
differs_much() { [ "$(changed_bytes "$1")" -gt 1500000 ]; }
zoomed() { xdotool click 4 && grep -qs FovZoom "$work/gossamer/save.json"; }

eventually "the first picture" differs_much empty
xdotool mousemove 640 200 search --name Gossamer windowfocus
sleep 2

# Standing still, only the scenery stirs; walking moves the whole picture.
xwd -root -silent >standing
sleep 0.5
differs_much standing && echo "the picture moves without input" && exit 1
xdotool keydown s
eventually "the spider to walk" differs_much standing
xdotool keyup s

eventually "the zoom to be saved" zoomed
kill -TERM $game
wait $game
grep -q FovZoom "$work/gossamer/save.json"
! grep ^error: "$work/log"
