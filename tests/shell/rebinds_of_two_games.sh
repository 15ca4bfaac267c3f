# Two games on one saves folder: game A, started before game B's rebind, rebinds or resets later, and that
# change lasts, even where A already held the binding as it was; a key that A takes from B's rebind leaves
# the action that B gave it, as in one game.
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$(dirname "$0")/lib/common.sh"

cat >"$work/page.lua" <<'LUA'
local ui = include "lib/ui"
page = {}

function page.open(scene)
  start(scene)
  wait(0.3)
  ui.hit "Escape"
  ui.click "ControlsTab"
  ui.click "OpenBindings"
end

function page.rebind(row, key)
  ui.click(row)
  ui.hit(key)
end

function page.reset(row) ui.click(row .. "/Field/Reset") end

function page.shown(row) return find(row .. "/Field/Slot/Binding").Text.text end
LUA

# game NAME BUILD: plays the Lua that it is given after a line that opens the bindings page, on the saves folder.
game() {
  { cat "$work/page.lua"
    echo "page.open '$root/tests/play/scenes/hazards.lua'"
    cat; } >"$work/$1.lua"
  timeout 120 "$2/playtest" "$work/$1.lua" --size 640x360 --saves saves 2>"$work/$1.said" ||
    { cat "$work/$1.said"; exit 1; }
}

# both BUILD BEFORE THEIRS MINE THEN: a game does BEFORE and ends; game A opens the page; then game B does
# THEIRS and ends; then A does MINE and ends; then a third game's page passes THEN. A tells that it has
# read the saves by a screenshot, and waits for B by trying to start a scene that is written once B ends.
both() {
  rm -rf saves go.lua opened.png && mkdir saves
  game before "$1" <<<"$2"
  game a "$1" <<LUA &
screenshot "$work/opened.png"
while not pcall(start, "$work/go.lua") do wait(0.05) end
page.open "$work/go.lua"
$4
LUA
  local a=$!
  for _ in $(seq 600); do [ -s opened.png ] || sleep 0.05; done
  game b "$1" <<<"$3"
  cp "$root/tests/play/scenes/hazards.lua" go.lua.draft && mv go.lua.draft go.lua
  wait "$a" || exit 1
  game then "$1" <<<"$5"
}

both "$1" "" 'page.rebind("BindJump", "K")' 'page.reset "BindJump"' \
  'assert(page.shown "BindJump":find "<Keyboard>/space", page.shown "BindJump")'
both "$1" 'page.rebind("BindJump", "J")' 'page.rebind("BindJump", "K")' 'page.rebind("BindJump", "J")' \
  'assert(page.shown "BindJump":find "<Keyboard>/j", page.shown "BindJump")'
both "$1" "" 'page.rebind("BindJump", "K")' 'page.rebind("BindInteract", "K")' \
  'assert(page.shown "BindInteract":find "<Keyboard>/k" and page.shown "BindJump" == "missing binding",
          page.shown "BindInteract" .. " " .. page.shown "BindJump")'
