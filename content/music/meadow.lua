-- "Eight Feet in the Clover": a stroll in G, for the tutorial and the meadow.
-- lv1_area: 0 open meadow, 1 by the water, 2 up high or racing, 3 a quiet nook.
local band = import "lib/band"

local stroll = [[
  D5:.5 E5 G5:1 G5:.5 E5 D5:1 | B4:.5 D5 E5:1 E5:1.5 r:.5 | C5:.5 E5 G5:1 A5:.5 G5 E5:1 | F#5:.5 E5 D5:2 r:1 |
  D5:.5 E5 G5:1 G5:.5 A5 B5:1 | A5:.5 F#5 D#5:1 F#5:1.5 r:.5 | G5:.5 E5 C5:1 D5:.5 F#5 A5:1 | G5:2 r:2 |
]]
local view = [[
  r:1 E5 G5 B5 | A5:3 F#5:1 | r:1 D5 F#5 A5 | G5:3 E5:1 |
  r:1 C5 E5 A5 | G5:1.5 Eb5:.5 C5:2 | B4:1 D5 E5 G5 | E5:1.5 C5:.5 A4:1 r |
]]
local daydream = [[
  B4:.5 E5 G5:1 r:2 | r:1 G5:.5 E5 C5:1 r | B4:.5 D5 G5:1 r:2 | r:1 A5:.5 F#5 D5:1 r |
  B4:.5 E5 G5:1 B5:2 | A5:.5 G5 E5:1 r:2 | C5:1 E5 A5 G5 | F#5:2 r:2 |
]]
local second_voice = [[
  B3:2 D4 | G4:3 F#4:1 | E4:2 C4 | A3:1 r:.5 A3 B3 C4 D4:1 |
  B3:2 D4 | D#4:2 B3 | E4:2 F#4 | G4:1 D4:.5 E4 D4:1 B3 |
]]

local stroll_chords = "G | Em | C | D | G | B7 | C D | G |"
local view_chords = "Cmaj7 | D | Bm7 | Em | Am | Cm | G Em | Am7 D7 |"
local daydream_chords = "Em | C | G | D | Em | C | Am7 | D7 |"
local chart = stroll_chords .. stroll_chords .. view_chords .. stroll_chords .. daydream_chords
local tacet = band.rest(8, 4)
local tune = "@80 " .. stroll .. stroll .. view .. stroll .. "@68 " .. daydream

local function by_area(levels, layer)
  layer.parameter, layer.levels = "lv1_area", levels
  return layer
end

return SoundBank {
  {
    path = "event:/music/level1/main", bus = "bus:/music", volume = 0.75, fadeOut = 1.2,
    score = {
      tempo = 106, swing = 0.11,
      layers = {
        by_area({ 1, 0, 1, 0 }, { instrument = band.marimba, volume = 1, pan = 0.15,
          notes = "@104 " .. stroll .. tacet .. tacet .. stroll .. daydream }),
        by_area({ 1, 0, 1, 0 }, { instrument = band.flute, volume = 0.5, pan = -0.1,
          notes = "@76 " .. tacet .. stroll .. view .. stroll .. tacet }),
        by_area({ 0, 1, 0, 0 }, { instrument = band.vibraphone, volume = 0.65, reverb = 0.7, notes = tune }),
        by_area({ 0, 0, 0, 1 }, { instrument = band.music_box, volume = 0.55, reverb = 0.7, notes = tune }),
        by_area({ 1, 0.6, 1, 0 }, { instrument = band.clarinet, volume = 0.5, pan = 0.4,
          notes = "@64 " .. tacet .. second_voice .. tacet .. second_voice .. tacet }),
        by_area({ 1, 0, 1, 0.5 }, { instrument = band.guitar, volume = 0.55, pan = -0.4,
          notes = band.play(chart, 4, "G3", "r:1 @62 all:.5 @46 all r:1 @60 all") }),
        by_area({ 0, 1, 0, 0 }, { instrument = band.harp, volume = 0.27, pan = -0.4, reverb = 0.7,
          notes = band.play(chart, 4, "G3", "@60 1:.5 2 3 4 5 4 3 2") }),
        by_area({ 0.4, 1, 0.8, 0.7 }, { instrument = band.strings, volume = 0.24, pan = 0.25, reverb = 0.7, notes = band.hold(chart, 4, "A3") }),
        by_area({ 0, 0, 1, 0 }, { instrument = band.pizzicato, volume = 0.65, pan = 0.45,
          notes = band.play(chart, 4, "D4", "@70 1:.5 3 2 3 1 3 2 3") }),
        by_area({ 1, 0.8, 1, 0.5 }, { instrument = band.bass, volume = 0.65, reverb = 0.1,
          notes = band.play(chart, 4, "E2", "@80 root:1.25 r:.75 root:1 @66 fifth:.75 r:.25") }),
        by_area({ 1, 0, 1, 0 }, { instrument = band.drums, volume = 1, reverb = 0.2,
          notes = band.beat "@66 shaker:1 shaker:.5 @50 shaker @66 shaker:1 shaker:.5 @50 shaker |" }),
        by_area({ 0, 0, 1, 0 }, { instrument = band.drums, volume = 0.8, reverb = 0.2,
          notes = band.beat "@70 kick:1 rim:.5 bongo kick:1 rim | kick:1 rim:.5 bongo kick conga rim low_conga |" }),
      },
    },
  },
}
