-- Run it under the sanitizers before a release:
--   GOSSAMER_PRESET=sanitize ./run playtest tests/long/monkey_for_two_hours.lua
local monkey = include "lib/monkey"
local ROUNDS, SLACK = 8, 4 * 1024 * 1024

-- Menus come first: the monkey may quit there, and the restart would hide what the levels had leaked.
local menus, levels = {}, {}
for _, name in ipairs(monkey.scenes) do table.insert(name:find "Menu" and menus or levels, name) end
for round = 1, ROUNDS do
  for index, name in ipairs(menus) do monkey.play(name, 30, round * 100 + index) end
end

local warmed_up
for round = 1, ROUNDS do
  for index, name in ipairs(levels) do monkey.play(name, 7200 / ROUNDS / #levels, round * 100 + 50 + index) end
  start "MainMenu"
  wait(2)
  sounds() -- Or the playtest's own list of them would count as growth.
  print(("round %d, %.0f s since the last restart: %.1f MB"):format(round, now(), allocated_bytes() / 2 ^ 20))
  if round == 2 then warmed_up = allocated_bytes() end
  assert(allocated_bytes() < (warmed_up or math.huge) + SLACK, "memory grows")
end
