# The same input gives the same run, down to the last digit of every body's position.
. "$(dirname "$0")/lib/common.sh"
cat >"$work/run.lua" <<'LUA'
start "Workshop"
key("W", true) wait(1)
key("D", true) key("Space", true) wait(3)
for _, body in ipairs(find_all "Rigidbody") do
  local at = body.object.position
  print(body.object.path, ("%a %a %a"):format(at.x, at.y, at.z))
end
LUA
"$1/playtest" "$work/run.lua" --seed 7 >"$work/first"
"$1/playtest" "$work/run.lua" --seed 7 >"$work/second"
[ "$(wc -l <"$work/first")" -gt 3 ]
diff "$work/first" "$work/second"
