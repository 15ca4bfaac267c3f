-- "Off We Swing": a bright march in C that opens on the menu waltz's rising sixth.
local band = import "lib/band"

local fanfare = "G5:1 E6:1.5 D6:.5 C6:1 | A5:2 r | G5:1 E6:1.5 D6:.5 C6:1 | D6:2 r | "
local march = [[
  G4:.5 G4 E5:1.5 D5:.5 C5:1 | B4:.5 C5 D5:1 G4:2 | A4:.5 A4 F5:1.5 E5:.5 D5:1 | E5:.5 F5 G5:1 C5:2 |
  D5:.5 E5 F5:1 A5 F5 | E5:.5 D5 C5:1 E5 A4 |
]]
local onward = "A4:.5 C5 F5:1 E5 C5 | D5:3 r:1 | "
local home = "A4:.5 C5 F5:1 D5 B4 | C5:3 r:1 | "
local flight = [[
  A5:1.5 G5:.5 E5:2 | A5:1.5 G5:.5 F5:1 C5 | G5:1.5 F5:.5 E5:1 C5 | D5:1 E5:.5 D5 B4:2 |
  A5:1.5 G5:.5 E5:1 C5 | A5:1 C6 A5 F5 | F#5:1.5 G5:.5 A5:1 D5 | G5:2 F5:1 D5 |
]]

local march_chords = "C | G | F | C | Dm | Am |"
local flight_chords = "Am | F | C | G | Am | F | D7 | G7 |"
local finale_chords = march_chords .. "F G7 | C |"
local chart = "C | F | C | G |" .. march_chords .. "F | G |" .. flight_chords .. finale_chords
local function rest(bars) return band.rest(bars, 4) end

return SoundBank {
  {
    path = "event:/idle_trailer/idle_trailer_varnik", bus = "bus:/idle_trailer", volume = 0.75, fadeOut = 0.8,
    score = {
      tempo = 122,
      layers = {
        { instrument = band.glockenspiel, volume = 1, pan = 0.3, notes = "@74 " .. fanfare .. rest(16) .. march .. home },
        { instrument = band.clarinet, volume = 0.7, pan = -0.1, notes = "@82 " .. rest(4) .. march .. onward .. rest(8) .. march .. home },
        { instrument = band.flute, volume = 0.55, pan = 0.1, notes = "@84 " .. rest(12) .. flight .. march .. home },
        { instrument = band.horn, volume = 0.3, pan = -0.3, transpose = -12, notes = "@70 " .. rest(12) .. flight .. rest(8) },
        { instrument = band.pizzicato, volume = 0.55, pan = 0.4, notes = band.play(chart, 4, "G3", "@74 1:.5 @60 3 2 3 @70 4 @60 3 2 3") },
        { instrument = band.guitar, volume = 0.45, pan = -0.45, notes = band.play(chart, 4, "G3", "@62 all:1.5 all @54 all:1") },
        { instrument = band.strings, volume = 0.35, reverb = 0.7, notes = rest(12) .. band.hold(flight_chords .. finale_chords, 4, "C4") },
        { instrument = band.bass, volume = 0.6, reverb = 0.1, notes = band.play(chart, 4, "E2", "@82 root:1.5 root:.5 root:1 @70 fifth") },
        { instrument = band.drums, volume = 0.8, reverb = 0.2,
          notes = rest(4) .. band.beat("@68 kick:.5 @44 shaker @60 rim @44 shaker @64 kick kick @56 rim+tambourine @44 shaker | "):rep(24) },
      },
    },
  },
}
