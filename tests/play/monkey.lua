-- A minute of random play in every scene: no error, and always a way back. tests/long/ has the long run.
local monkey = include "lib/monkey"
for seed, name in ipairs(monkey.scenes) do monkey.play(name, 60, seed) end
