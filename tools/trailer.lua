-- Films the menu's trailer along the islands' walkthroughs. From the project's folder:
--   ./run playtest tools/trailer.lua --size 768x432 --fps 50
local QUALITY = 20 -- Of 63; the file should stay under 3 MB.

-- For each route, the views at which a shot begins, with its seconds.
local shots = {
  { "tutorial", { porch = 2.8, buoy = 3.2, bridge = 1.6 } },
  { "meadow", { green = 1.6, race = 1.6, raft = 1.8, aloft = 1.4 } },
  { "temple", { along_the_wall = 1.6, beacon = 2 } },
}

for _, shot in ipairs(shots) do
  include("lib/routes/" .. shot[1])(function(view)
    if not shot[2][view] then return end
    find("SettingsController").SettingsController:SetQualityIndex(3)
    film(shot[2][view], QUALITY)
  end)
  restart()
end

start "MainMenu"
wait(0.1)
for _, name in ipairs { "Invitation", "Edges" } do find(name):SetActive(false) end
film(2.4, QUALITY, true)
wait(2.4)
save_film "content/video/trailer.ogv"
