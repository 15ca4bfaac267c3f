# Odd things in the saves folder neither stop the game nor pass unseen: the main menu or a level tells the
# player, in the language of the settings that could still be read.
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$(dirname "$0")/lib/common.sh"

# told BUILD TEXT SAVES [SCENE]: a level, or SCENE, started on the saves folder SAVES shows TEXT as a notice, once.
told() {
  local build=$1 text=$2 saves=$3 scene=${4:-$root/tests/play/scenes/hazards.lua}
  cat >"$work/told.lua" <<LUA
start "$scene"
find("SettingsController").SettingsController:SetMasterVolume(0.5)
local function message() return find("Notification/Popup/Words/Message").Text.text end
wait_for_thread(function() return find("Notification/Popup").active end, 10, "the notice")
assert(message() == "$text", message())
screenshot("$work/told.png")
wait_until(function() return not find("Notification/Popup").active end, 8)
wait(2)
assert(not find("Notification/Popup").active, "told twice")
LUA
  timeout 120 "$build/playtest" "$work/told.lua" --saves "$saves" 2>"$work/said" || { cat "$work/said"; exit 1; }
}

mkdir fifo && mkfifo fifo/save.json
told "$1" "A damaged save file was put aside. Everything in it that could still be read is kept." fifo
[ -p fifo/save.json.damaged-1 ] && [ -f fifo/save.json ] && ! [ -L fifo/save.json ]

damaged='{\n  "Language": 15,\n  "MasterVolume": 0.25,\n  "Music'
mkdir damaged && printf "$damaged" >damaged/save.json
told "$1" "Eine beschädigte Speicherdatei wurde beiseitegelegt. Alles, was sich darin noch lesen ließ, bleibt erhalten." damaged
grep -q '"Language": 15' damaged/save.json

mkdir cut && printf '{\n  "MasterVolume": 0.25,\n  "Music' >cut/save.json
told "$1" "A damaged save file was put aside. Everything in it that could still be read is kept." cut MainMenu

touch file
told "$1" "Your settings can't be saved: the saves folder can't be written to." file/saves

# Killed at any step of mending a damaged file, a game leaves save.json whole: the damaged file or the mended one.
# So too where the file system makes no hard links, and the damaged file is copied aside.
echo 'wait(0.1)' >quit.lua
while read -r -a steps; do
  rm -rf killed && mkdir killed && printf "$damaged" >killed/save.json
  ASAN_OPTIONS=detect_leaks=0 strace -f -o /dev/null "${steps[@]}" "$1/playtest" quit.lua --saves killed \
    </dev/null 2>/dev/null &
  status=0 && wait $! || status=$?
  [ "$status" -eq 137 ] || { echo "not killed at ${steps[*]}: $status"; exit 1; }
  grep -q '"MasterVolume": 0.25' killed/save.json || { echo "save.json lost at ${steps[*]}"; ls -l killed; exit 1; }
done <<'STEPS'
-e inject=link,linkat:error=EPERM -e inject=fsync:when=1:signal=KILL
-e inject=link,linkat:error=EPERM -e inject=fsync:when=2:signal=KILL
-e inject=link,linkat:error=EPERM -e inject=rename,renameat,renameat2:when=1:signal=KILL
-e inject=link,linkat:error=EPERM -e inject=fsync:when=3:signal=KILL
-e inject=fsync:when=1:signal=KILL
-e inject=rename,renameat,renameat2:when=1:signal=KILL
-e inject=fsync:when=2:signal=KILL
-e inject=link,linkat:when=1:signal=KILL
STEPS
told "$1" "Eine beschädigte Speicherdatei wurde beiseitegelegt. Alles, was sich darin noch lesen ließ, bleibt erhalten." killed

# traced FOLDER SCRIPT STEPS...: plays the script on the saves folder with the system calls failing as told.
traced() {
  local folder=$1 script=$2
  shift 2
  ASAN_OPTIONS=detect_leaks=0 strace -f -o /dev/null "$@" "$build/playtest" "$script" --saves "$folder" \
    </dev/null 2>"$work/said" || { cat "$work/said"; exit 1; }
}
build=$1

# Once the mended file is in place, a folder that can't be synced undoes nothing, and the log says so.
while read -r -a steps; do
  rm -rf unsynced && mkdir unsynced && printf "$damaged" >unsynced/save.json
  traced unsynced quit.lua "${steps[@]}"
  [ "$(cat unsynced/save.json.damaged-1)" = "$(printf "$damaged")" ] || { echo "lost at ${steps[*]}"; exit 1; }
  grep -q '"MasterVolume": 0.25' unsynced/save.json || { echo "not mended at ${steps[*]}"; exit 1; }
  grep -q "folder couldn't be synced" "$work/said" || { cat "$work/said"; exit 1; }
done <<'STEPS'
-e inject=fsync:when=2:error=EIO
-e inject=fsync:when=2:error=ENOSPC
-e inject=link,linkat:error=EPERM -e inject=fsync:when=3:error=EIO
STEPS

# Where there are no hard links and the copy can't be synced, each start leaves the folder as it was.
rm -rf copied && mkdir copied && printf "$damaged" >copied/save.json
for _ in 1 2 3; do traced copied quit.lua -e inject=link,linkat:error=EPERM -e inject=fsync:error=EIO; done
[ "$(ls copied)" = save.json ] || { ls copied; exit 1; }
[ "$(cat copied/save.json)" = "$(printf "$damaged")" ] || { echo "copied/save.json changed"; exit 1; }

# A lock that the system refuses, as on a network home, costs neither the settings nor their saving, and
# the log says so once for each file.
cat >lock.lua <<'LUA'
start "MainMenu"
local settings = find("SettingsController").SettingsController
assert(settings.MasterVolume == 0.25 and settings.Language == "German", "the settings weren't read")
settings:SetMasterVolume(0.5)
LUA
for failure in ENOLCK EBADF; do
  rm -rf locked && mkdir locked && printf '{\n  "Language": 15,\n  "MasterVolume": 0.25\n}\n' >locked/save.json
  traced locked lock.lua -e inject=flock:error=$failure
  grep -q '"MasterVolume": 0.5' locked/save.json || { echo "not saved at $failure"; cat "$work/said"; exit 1; }
  [ "$(grep -c "can't be locked" "$work/said")" -eq 2 ] || { cat "$work/said"; exit 1; }
done
