# Another program that holds the saves folder, as `flock` does, holds up neither the start nor the end for
# long: the game plays on what the folder holds, tells the player once, saves a change once the folder is
# let go, and logs what it couldn't save when it ends first.
. "$(dirname "$0")/lib/common.sh"

mkdir saves
printf '{\n  "Language": 15,\n  "MasterVolume": 0.25\n}\n' >saves/save.json

# Holds the folder until `let_go`; the holder is the process that keeps the lock, so ending it lets go.
hold() {
  (
    exec 9<saves
    flock 9
    exec sleep 600
  ) >/dev/null 2>&1 &
  holder=$!
  while flock -n saves true; do sleep 0.05; done
}
let_go() { kill "$holder" && wait "$holder" 2>/dev/null || true; }

# took_ms SINCE: milliseconds since a `date +%s%N`.
took_ms() { echo $((($(date +%s%N) - $1) / 1000000)); }

# play SCRIPT: plays the script on the saves folder, and sets `took` to how long that took in milliseconds.
play() {
  local began
  began=$(date +%s%N)
  timeout 60 "$1/playtest" "$work/$2" --saves saves 2>"$work/said" || { cat "$work/said"; exit 1; }
  took=$(took_ms "$began")
}

# The start waits about a second for the folder, measured against a start on a free folder.
cat >"$work/start.lua" <<'LUA'
start "MainMenu"
local settings = find("SettingsController").SettingsController
assert(settings.MasterVolume == 0.25 and settings.Language == "German")
LUA
play "$1" start.lua
free=$took
hold
play "$1" start.lua
[ "$took" -le $((free + 2000)) ] || { echo "a held start took $took ms, a free one $free ms"; exit 1; }

cat >"$work/notice.lua" <<'LUA'
start "MainMenu"
local function message() return find("Notification/Popup/Words/Message").Text.text end
wait_until(function() return find("Notification/Popup").active end, 3)
assert(message():find "Ein anderes Programm belegt den Speicherordner", message())
wait_until(function() return not find("Notification/Popup").active end, 8)
wait(2)
assert(not find("Notification/Popup").active, "told twice")
LUA
play "$1" notice.lua

# A change made while the folder is held is written once it is let go, while the game plays on; the game
# draws again and again to stay alive, since its clock outruns the wall's, and is ended once that is seen.
cat >"$work/change.lua" <<'LUA'
start "MainMenu"
find("SettingsController").SettingsController:SetMasterVolume(0.5)
screenshot "changed.png"
while true do
  screenshot "playing.png"
  wait(0.1)
end
LUA
timeout 60 "$1/playtest" "$work/change.lua" --size 160x90 --saves saves 2>"$work/said" &
game=$!
for _ in $(seq 200); do [ -s changed.png ] || sleep 0.05; done
[ -s changed.png ] || { cat "$work/said"; exit 1; }
sleep 0.5
grep -q '"MasterVolume": 0.25' saves/save.json || { echo "written while held"; exit 1; }
let_go
for _ in $(seq 100); do grep -q '"MasterVolume": 0.5' saves/save.json && break || sleep 0.05; done
kill -0 "$game" 2>/dev/null || { cat "$work/said"; echo "the game ended first"; exit 1; }
grep -q '"MasterVolume": 0.5' saves/save.json || { cat saves/save.json; exit 1; }
kill "$game"
wait "$game" || true

# Quitting while the folder is held waits a few seconds at most and names the change that is lost.
hold
cat >"$work/quit.lua" <<'LUA'
start "MainMenu"
find("SettingsController").SettingsController:SetMasterVolume(0.75)
wait(1)
LUA
play "$1" quit.lua
[ "$took" -le $((free + 5000)) ] || { echo "quitting while held took $took ms"; exit 1; }
grep -q 'so these changes were not saved: MasterVolume' "$work/said" || { cat "$work/said"; exit 1; }
grep -q '"MasterVolume": 0.5' saves/save.json
let_go
