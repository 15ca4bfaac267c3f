-- "Morning Dew": a slow waltz in F. Its rising sixth is the game's signature.
local band = import "lib/band"

local opening = [[
  C5:1 A5:1.5 G5:.5 | E5:2 C5:1 | D5:1 F5:1.5 D5:.5 | C5:2 A4:1 |
  Bb4:1 G5:1.5 F5:.5 | F5:1 E5:.5 D5 A4:1 | Bb4:1 D5 F5 | E5:2 r:1 |
]]
local answer = [[
  C5:1 A5:1.5 G5:.5 | E5:2 C5:1 | D5:1 F5 Bb5 | Bb5:1.5 G5:.5 F5:1 |
  A5:1.5 F5:.5 C5:1 | D5:1 E5:1.5 G5:.5 | F5:3 | r:3 |
]]
local middle = [[
  A5:1.5 Bb5:.5 A5:1 | G5:2 E5:1 | G5:1.5 A5:.5 G5:1 | F5:2 D5:1 |
  F5:1.5 G5:.5 F5:1 | E5:1 C#5 E5 | D5:1 F5 A5 | G5:2 r:1 |
]]
local second_voice = [[
  A4:3 | G4:2 A4:1 | F4:2 D4:1 | Db4:3 | C4:2 F4:1 | G4:2 Bb4:1 | A4:1.5 G4:.5 F4:1 | C4:1 F4 A4 |
]]

local opening_chords = "F | Am | Bb | F | Gm | Dm | Bb | C |"
local answer_chords = "F | Am | Bb | Bbm6 | F/C | C7 | F | F |"
local middle_chords = "Bbmaj7 | C | Am7 | Dm | Gm7 | A7 | Dm | C7 |"
local chart = opening_chords .. answer_chords .. middle_chords .. answer_chords
local tacet = band.rest(8, 3)

return SoundBank {
  {
    path = "event:/music/menu/main", bus = "bus:/music", volume = 0.8, fadeOut = 1.2,
    score = {
      tempo = 104, beatsPerBar = 3,
      layers = {
        { instrument = band.celesta, volume = 1, pan = 0.1, reverb = 0.6, notes = "@96 " .. opening .. answer .. tacet .. answer },
        { instrument = band.flute, volume = 0.5, pan = -0.1, reverb = 0.6, notes = tacet .. tacet .. "@78 " .. middle .. "@68 " .. answer },
        { instrument = band.clarinet, volume = 0.5, pan = 0.35, notes = "@62 " .. tacet .. second_voice .. tacet .. second_voice },
        { instrument = band.harp, volume = 0.36, pan = -0.35, notes = band.play(chart, 3, "F3", "@66 1:.5 @56 2 3 4 3 2") },
        { instrument = band.strings, volume = 0.3, pan = 0.2, reverb = 0.7,
          notes = tacet .. band.hold(answer_chords .. middle_chords .. answer_chords, 3, "G3") },
        { instrument = band.bass, volume = 0.68, reverb = 0.15, notes = band.play(chart, 3, "E2", "@74 root:2.5 r:.5") },
      },
    },
  },
}
