-- Loops that give a place its air. The stereo ones are all around; the others come from their emitter.
local synth = import "lib/synth"
local blip, hiss, steady = synth.blip, synth.hiss, synth.steady
local ambience = synth.family("event:/ambience/", { bus = "bus:/sounds/ambience", fadeIn = 1.5, fadeOut = 1 })

local function wave(at, pan, gain)
  return {
    hiss({ 220, 900, 520, 260 }, 6, { at = at, pan = pan, gain = gain, filter = "Low", resonance = 0.6, attack = 2.2, release = 3.5, decay = 0.6 }),
    hiss({ 1800, 3600 }, 3.5, { at = at + 1.8, pan = -pan, gain = gain * 0.13, resonance = 0.7, attack = 0.6, release = 2, decay = 1.5 }),
  }
end

local function breeze(seconds, band, gain)
  return {
    steady(seconds, hiss({ band, band * 1.5, band * 0.9, band * 1.3, band }, 0, { pan = -0.7, gain = gain, resonance = 2.5, tremolo = 0.75, tremoloRate = 2 / seconds })),
    steady(seconds, hiss({ band * 1.2, band, band * 1.6, band, band * 1.2 }, 0, { pan = 0.7, gain = gain, resonance = 2.5, tremolo = 0.75, tremoloRate = 3 / seconds })),
  }
end

-- The same chirp `count` times, `step` seconds apart.
local function call(at, pitch, length, count, step, pan, gain)
  local chirps = {}
  for i = 1, count do
    chirps[i] = blip(pitch, length, { at = at + (i - 1) * step, pan = pan, gain = gain, decay = 1, attack = length * 0.3, release = length * 0.5 })
  end
  return chirps
end

local function cricket(pitch, count, pan, gain)
  return blip(pitch, 0.17, { copies = count, scatter = 14, pan = pan, gain = gain, decay = 0, attack = 0.03, release = 0.05, tremolo = 1, tremoloRate = 30 })
end

return SoundBank {
  ambience("sea", {
    volume = 0.13, loop = 13, positioned = false,
    wave(0, -0.5, 1), wave(4.6, 0.5, 0.75), wave(8.7, -0.1, 0.9), steady(13, hiss(200, 0, { filter = "Low", gain = 0.5 })),
  }),
  ambience("meadow", {
    volume = 0.08, loop = 19, positioned = false, echo = 0.2,
    breeze(19, 620, 0.9),
    call(0.8, { 2700, 3700, 3200 }, 0.09, 3, 0.15, -0.7, 0.5), call(4.1, { 2350, 2300 }, 0.22, 1, 0, 0.6, 0.35),
    call(4.4, { 1900, 1850 }, 0.3, 1, 0, 0.6, 0.35), call(8, { 4200, 3300 }, 0.045, 9, 0.065, 0.3, 0.25),
    call(11.7, { 2200, 3300, 2500, 3500 }, 0.24, 2, 0.36, -0.4, 0.4), call(15.9, { 3000, 3900 }, 0.07, 4, 0.12, 0.8, 0.3),
  }),
  ambience("dusk", {
    volume = 0.07, loop = 14, positioned = false, echo = 0.2,
    breeze(14, 330, 1.2), cricket(4100, 17, -0.7, 0.2), cricket(4550, 11, 0.7, 0.13),
    call(3, { 400, 430, 385 }, 0.32, 2, 0.5, 0.4, 0.4),
    blip({ 170, 230 }, 0.2, { at = 8, copies = 3, scatter = 2.5, pan = -0.4, gain = 0.5, wave = "Saw", filter = "Band", cutoff = { 700 },
      resonance = 3, tremolo = 1, tremoloRate = 34, decay = 0.5, attack = 0.04, release = 0.06 }),
  }),
  ambience("waterfall", {
    volume = 0.36, loop = 5, near = 14, far = 100,
    steady(5, hiss(1300, 0, { resonance = 0.5 })), steady(5, hiss(260, 0, { filter = "Low", gain = 2 })), synth.bubbles(650, 90, 5, { gain = 0.16 }),
  }),
  ambience("fire", {
    volume = 0.3, loop = 6, near = 8, far = 45, pitchSpread = 2,
    steady(6, hiss({ 170, 260, 150, 240, 170 }, 0, { filter = "Low", gain = 1.6, tremolo = 0.4, tremoloRate = 5.5 })),
    steady(6, hiss(3800, 0, { gain = 0.04 })), synth.grit(2600, 46, 6, { gain = 0.8 }), synth.grit(1100, 7, 6, { gain = 2 }),
  }),
  ambience("updraught", {
    volume = 0.3, loop = 6, near = 14, far = 60,
    hiss({ 300, 1100 }, 3, { copies = 5, scatter = 6, detune = 3, resonance = 5, attack = 1.3, release = 1.5, decay = 0 }),
    steady(6, hiss(350, 0, { gain = 0.45 })),
  }),
  ambience("underwater_amb_loop", {
    volume = 0.26, loop = 5, bus = "bus:/sounds", positioned = false, fadeIn = 0.15, fadeOut = 0.35,
    effects = {
      { bus = "bus:/music", volume = 0.6, brightness = 0.002 },
      { bus = "bus:/sounds/ambience", volume = 0.3, brightness = 0.001 },
    },
    steady(5, hiss({ 150, 230, 140, 150 }, 0, { filter = "Low", resonance = 2, gain = 2.5 })),
    synth.bubbles(300, 15, 5, { gain = 0.4, pan = -0.5 }), synth.bubbles(430, 11, 5, { gain = 0.3, pan = 0.5 }),
  }),
}
