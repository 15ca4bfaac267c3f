-- "Lanterns": dusk among the ruins, in D minor with a Dorian glow.
-- temple: 0 under the sky, 1 indoors. lv2_area: 0 the shore, 1 the courtyards, 2 the summit.
local band = import "lib/band"

local call = "A4:1 D5 E5:.5 F5:1.5 | E5:.5 D5 B4:3 | A4:1 D5 E5:.5 F5:1 G5:.5 | E5:3.5 r:.5 | "
local question = "F5:1.5 G5:.5 F5:1 D5 | C5:1.5 A4:.5 C5:1 F5 | D5:1.5 Bb4:.5 G4:1 D5 | C#5:3 r:1 | "
local homecoming = "F5:1.5 G5:.5 A5:1 F5 | G5:1.5 E5:.5 C5:1 E5 | D5:4 | r:4 | "
local stars = [[
  D5:.5 F5 Bb5:2 A5:1 | G5:1.5 E5:.5 C5:2 | C5:.5 F5 A5:2 G5:1 | F5:1.5 D5:.5 A4:2 |
  Bb4:.5 D5 G5:2 F5:1 | E5:1.5 C5:.5 A4:1 C5 | D5:1 F5 A5 G5:.5 F5 | D5:1 E5 C#5 r |
]]
local tune = call .. question .. stars .. call .. homecoming
local second_voice = [[ @66
  F3:4 | G3:2 B3:1 G3 | F3:4 | A3:2 C4:1 A3 | Bb3:4 | A3:4 | G3:2 Bb3 | A3:2 G3:1 E3 |
  F3:2 Bb3 | C4:2 G3 | A3:2 C4 | D4:2 F3 | G3:2 Bb3 | C4:2 E3 | F3:2 Bb3 | A3:4 |
  F3:4 | G3:2 B3:1 G3 | F3:4 | A3:2 C4:1 A3 | D4:4 | C4:2 G3 | B3:2 G3 | A3:4 |
]]

local call_chords = "Dm | G | Dm | Am |"
local chart = call_chords .. "Bb | F | Gm | A |" .. "Bb | C | F | Dm | Gm | Am | Bbmaj7 | Asus4 A |"
  .. call_chords .. "Bb | C | G | Dm |"

local function by(parameter, levels, layer)
  layer.parameter, layer.levels = parameter, levels
  return layer
end

return SoundBank {
  {
    path = "event:/music/level2/main", bus = "bus:/music", volume = 0.75, fadeOut = 1.2,
    score = {
      tempo = 78,
      layers = {
        by("temple", { 1, 0 }, { instrument = band.ocarina, volume = 0.42, reverb = 0.7, notes = "@78 " .. tune }),
        by("temple", { 1, 0 }, { instrument = band.harp, volume = 0.36, pan = -0.35, reverb = 0.6,
          notes = band.play(chart, 4, "D3", "@66 1:.5 @56 3 4 5 @62 6 @54 5 4 3") }),
        by("temple", { 0, 1 }, { instrument = band.celesta, volume = 1, reverb = 0.9, notes = "@94 " .. tune }),
        by("temple", { 0, 1 }, { instrument = band.choir, volume = 0.27, pan = -0.2, reverb = 0.9, notes = band.hold(chart, 4, "A3") }),
        by("temple", { 1, 0.3 }, { instrument = band.pad, volume = 0.3, pan = 0.2, reverb = 0.7, notes = band.hold(chart, 4, "F3") }),
        { instrument = band.bass, volume = 0.7, reverb = 0.2, notes = band.play(chart, 4, "D2", "@72 root:3 @56 root:1") },
        by("lv2_area", { 0, 1, 1 }, { instrument = band.kalimba, volume = 0.75, pan = 0.45,
          notes = band.play(chart, 4, "D4", "@66 r:.5 3:1 2:.5 r 1 3 2") }),
        by("lv2_area", { 0, 0.8, 1 }, { instrument = band.drums, volume = 1,
          notes = band.beat "@64 low_conga:1.5 @48 conga:.5 r conga @56 bongo:1 | @64 low_conga:1.5 @48 conga:.5 low_conga:1 @40 shaker:.5 shaker |" }),
        by("lv2_area", { 0, 0, 1 }, { instrument = band.cello, volume = 0.36, pan = 0.3, reverb = 0.6, notes = second_voice }),
        by("lv2_area", { 0, 0, 1 }, { instrument = band.strings, volume = 0.28, pan = -0.25, reverb = 0.8, notes = band.hold(chart, 4, "F4") }),
      },
    },
  },
}
