-- Puzzle pieces and props.
local synth = import "lib/synth"
local blip, hiss, knock, grit, steady = synth.blip, synth.hiss, synth.knock, synth.grit, synth.steady
local puzzle = synth.family("event:/game/puzzle/", { bus = "bus:/sounds/game", near = 25, far = 140, pitchSpread = 0.5 })
local prop = synth.family("event:/game/props/", { bus = "bus:/sounds/game", near = 18, pitchSpread = 2, maxVoices = 4 })
local impact = { { name = "strength", initial = 0.6, volume = { 0.3, 1 }, pitch = { 0.92, 1.08 } } }

return SoundBank {
  puzzle("lever_move", {
    volume = 0.38, loop = 1.2, fadeIn = 0.04, fadeOut = 0.12,
    parameters = { { name = "speed", initial = 0.5, volume = { 0.5, 1 }, pitch = { 0.8, 1.3 } } },
    synth.run(knock, ("E5 C5 "):rep(6), 0.1, 0.05),
    steady(1.2, blip({ 62, 80, 55, 62 }, 0, { wave = "Saw", filter = "Band", cutoff = { 700, 950, 700 }, resonance = 6, gain = 1.2 })),
  }),
  puzzle("switch_on", { volume = 0.38, echo = 0.2, knock(330, 0.08), knock(520, 0.1, { at = 0.06 }), synth.bell("A5", 0.5, { at = 0.1, gain = 0.4 }) }),
  puzzle("switch_off", { volume = 0.34, echo = 0.1, knock(480, 0.08), knock(270, 0.14, { at = 0.07 }) }),
  puzzle("plate_down", {
    volume = 0.42, echo = 0.2,
    hiss({ 900, 400 }, 0.16, { decay = 0.5, gain = 0.9 }), knock({ 170, 110 }, 0.25, { at = 0.13 }), synth.bell("D5", 0.6, { at = 0.16, gain = 0.35 }),
  }),
  puzzle("plate_up", { volume = 0.32, hiss({ 400, 950 }, 0.16, { decay = 0.5, gain = 1.1 }), knock(300, 0.12, { at = 0.14 }) }),
  puzzle("door_move", {
    volume = 0.4, loop = 2.5, fadeIn = 0.15, fadeOut = 0.2,
    steady(2.5, hiss(130, 0, { filter = "Low", gain = 4, tremolo = 0.4, tremoloRate = 9.2 })),
    steady(2.5, hiss({ 480, 620, 430, 480 }, 0, { resonance = 2, tremolo = 0.6, tremoloRate = 22 })),
    grit(1500, 40, 2.5, { gain = 0.6 }),
  }),
  puzzle("door_open", {
    volume = 0.46, echo = 0.3,
    knock({ 130, 80 }, 0.4), hiss({ 700, 250 }, 0.3), grit(2000, 8, 0.5, { gain = 0.3 }),
    synth.run(synth.bell, "D5 A5", 0.1, 0.8, { at = 0.12, gain = 0.25 }),
  }),
  puzzle("door_closed", { volume = 0.5, echo = 0.3, knock({ 110, 58 }, 0.55), hiss({ 500, 150 }, 0.4, { gain = 1.8 }), grit(1600, 10, 0.6, { gain = 0.3 }) }),
  puzzle("gate_move", {
    volume = 0.28, loop = 2, fadeIn = 0.1, fadeOut = 0.2,
    blip({ 38, 66, 48 }, 0.7, { wave = "Saw", filter = "Band", cutoff = { 520, 760 }, resonance = 7, decay = 0, attack = 0.2, release = 0.3,
      copies = 4, scatter = 2, detune = 3, gain = 3 }),
    synth.run(knock, ("G3 "):rep(8), 0.25, 0.08, { gain = 0.5 }),
  }),
  puzzle("solved", { volume = 0.36, pitchSpread = 0, echo = 0.4, synth.run(synth.bell, "D5 G5 F#5 A5 - D6", 0.11, 0.9), synth.sparkle(6, 0.5, { at = 0.55 }) }),

  prop("wood_hit", { volume = 0.5, parameters = impact, knock({ 240, 200 }, 0.17), knock(410, 0.08, { gain = 0.5 }), hiss(1300, 0.04) }),
  prop("stone_hit", { volume = 0.5, parameters = impact, blip({ 150, 80 }, 0.15), knock(980, 0.05, { gain = 0.5 }), grit(2400, 5, 0.12, { gain = 0.7 }) }),
  prop("pot_hit", {
    volume = 0.4, parameters = impact,
    blip(340, 0.2, { decay = 6 }), knock(870, 0.14, { ringRatio = 2.31, ring = 0.9, gain = 0.6 }), hiss(3000, 0.025, { gain = 0.5 }),
  }),
  prop("pot_break", {
    volume = 0.52, echo = 0.1,
    knock({ 330, 190 }, 0.14), hiss({ 3200, 1400 }, 0.2, { gain = 1.6, resonance = 0.8 }),
    knock(1900, 0.07, { ringRatio = 2.31, copies = 9, scatter = 0.22, detune = 7, gain = 0.5 }),
    knock(2500, 0.06, { at = 0.22, ringRatio = 2.31, copies = 6, scatter = 0.35, detune = 6, gain = 0.2 }),
  }),
  prop("joint_break", { volume = 0.42, hiss(2400, 0.03, { gain = 1.5 }), blip({ 220, 760 }, 0.09, { decay = 2 }), grit(1800, 5, 0.18, { gain = 0.6 }) }),
  prop("splash", {
    volume = 0.4,
    blip({ 120, 340 }, 0.17, { gain = 0.7 }), hiss({ 600, 1900, 900 }, 0.7, { attack = 0.03, resonance = 0.8, gain = 1.5 }),
    synth.bubbles(430, 8, 0.6, { at = 0.15, gain = 0.2 }),
  }),
  prop("rocket_launch", {
    volume = 0.2, near = 70, far = 500,
    blip({ 160, 70 }, 0.12), hiss({ 1200, 4200 }, 1.1, { decay = 2.5, attack = 0.04, release = 0.3 }),
    blip({ 900, 1700, 2100 }, 1.1, { gain = 0.16, decay = 1, attack = 0.15, release = 0.4, vibrato = 0.25, vibratoRate = 19 }),
  }),
  prop("rocket_burst", {
    volume = 0.42, near = 90, far = 600, echo = 0.45,
    blip({ 130, 48 }, 0.5), hiss({ 1800, 200 }, 0.7, { filter = "Low", gain = 1.5, decay = 5 }),
    grit(4200, 36, 1, { at = 0.3, gain = 0.45 }), synth.sparkle(8, 0.9, { at = 0.3, gain = 0.05 }),
  }),
}
