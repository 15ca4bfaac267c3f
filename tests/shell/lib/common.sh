# Gives a shell test a scratch folder, `$work`, and ends what it started when it ends.
set -euo pipefail
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
cd "$work"
export XDG_DATA_HOME=$work

# A screen of this size, 1280x720 unless told, with no window manager.
start_display() {
  rm -f display
  Xvfb -displayfd 3 -noreset -screen 0 "${1:-1280x720}x24" 3>display 2>/dev/null &
  for _ in $(seq 100); do [ -s display ] || sleep 0.1; done
  DISPLAY=:$(cat display) && export DISPLAY
}
