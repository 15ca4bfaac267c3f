-- The spider's body and its webs.
local synth = import "lib/synth"
local blip, hiss, whoosh, knock, pluck = synth.blip, synth.hiss, synth.whoosh, synth.knock, synth.pluck
local recipe, voice = synth.recipe, synth.voice
local spider = synth.family("event:/character/spider/", { bus = "bus:/sounds/game" })
local web = synth.family("event:/game/web/", { bus = "bus:/sounds/game", near = 45, far = 220, pitchSpread = 1 })

return SoundBank {
  spider("step", {
    volume = 0.12, pitchSpread = 3, maxVoices = 4, far = 45,
    parameters = { { name = "surface", picksVariant = true } },
    variants = {
      recipe { hiss({ 3200, 1700 }, 0.08, { attack = 0.012 }), blip({ 260, 170 }, 0.04, { gain = 0.2 }) }, -- grass
      recipe { knock({ 620, 540 }, 0.06), hiss(2200, 0.015, { gain = 0.4, release = 0.005 }) }, -- wood
      recipe { pluck({ 640, 700 }, 0.11, { wave = "Triangle" }) }, -- web
      recipe { knock(1750, 0.03, { release = 0.008 }), hiss(4200, 0.02, { release = 0.008 }) }, -- stone
      recipe { hiss({ 1500, 900 }, 0.1, { attack = 0.02, decay = 3 }), synth.grit(4500, 4, 0.05, { gain = 0.5 }) }, -- sand
    },
  }),
  spider("jump", {
    volume = 0.26, pitchSpread = 1.5,
    blip({ 260, 520, 760 }, 0.2, { wave = "Triangle", decay = 2.5, vibrato = 0.5, vibratoRate = 28, release = 0.06 }),
    whoosh({ 700, 2400 }, 0.22, { gain = 0.6 }),
  }),
  spider("jump_not_possible", {
    volume = 0.26, pitchSpread = 0.5,
    voice("um", { 330, 300 }, 0.09), voice("um", { 270, 220 }, 0.14, { at = 0.12 }),
  }),
  spider("landing", {
    volume = 0.34, pitchSpread = 2,
    blip({ 210, 85 }, 0.15), hiss({ 1100, 400 }, 0.12, { gain = 0.9 }),
    knock(700, 0.03, { copies = 5, scatter = 0.09, detune = 4, gain = 0.18, release = 0.008 }),
  }),
  spider("water_splash", {
    volume = 0.42, pitchSpread = 1.5, near = 22,
    blip({ 170, 520 }, 0.13, { gain = 0.55 }),
    hiss({ 900, 2800, 1500 }, 0.6, { attack = 0.025, resonance = 0.8, gain = 1.3 }),
    synth.bubbles(620, 11, 0.55, { at = 0.1, gain = 0.2 }),
  }),
  spider("fire_hurt", {
    volume = 0.4, bus = "bus:/sounds",
    voice("aau", { 620, 980, 560 }, 0.3), voice("au", { 760, 600 }, 0.16, { at = 0.32, gain = 0.7 }),
    hiss({ 6000, 3500 }, 0.8, { gain = 0.45, decay = 3, attack = 0.02 }), synth.grit(2800, 12, 0.6, { gain = 0.5 }),
  }),
  spider("wait_for_me", {
    volume = 0.4, pitchSpread = 1.5, near = 35, far = 160,
    voice("uei", { 700, 930, 880 }, 0.22), voice("o", { 780, 740 }, 0.11, { at = 0.26 }),
    voice("mii", { 880, 1180, 900 }, 0.38, { at = 0.4, vibrato = 0.5, vibratoRate = 9 }),
  }),
  spider("wind", {
    volume = 0.36, loop = 4, fadeIn = 0.35, fadeOut = 0.5,
    parameters = {
      { name = "speed", volume = { 0.12, 1 }, pitch = { 0.75, 1.5 } },
      { name = "volume", initial = 1, volume = { 0, 1 } },
    },
    synth.steady(4, hiss({ 420, 560, 380, 420 }, 0, { resonance = 1.4, pan = -0.5 })),
    synth.steady(4, hiss({ 520, 400, 600, 520 }, 0, { resonance = 1.4, pan = 0.5 })),
    synth.steady(4, hiss({ 1100, 1400, 1000, 1100 }, 0, { resonance = 7, gain = 0.5 })),
  }),

  web("build_thread", {
    volume = 0.36, pitchSpread = 2, echo = 0.12,
    hiss({ 1400, 6000 }, 0.11, { resonance = 3, decay = 1, gain = 1.4, attack = 0.01 }),
    blip({ 500, 1500 }, 0.09, { gain = 0.25, decay = 1 }),
    pluck({ 370, 392, 392, 392 }, 0.36, { at = 0.08, gain = 0.6, vibrato = 0.25, vibratoRate = 17 }),
  }),
  web("attach_anchor", {
    volume = 0.3, echo = 0.1,
    blip({ 380, 900 }, 0.05, { decay = 2 }), synth.bell("D6", 0.22, { at = 0.045, gain = 0.55 }),
  }),
  web("delete_thread", {
    volume = 0.42,
    hiss(3800, 0.03, { release = 0.008, gain = 1.5 }),
    pluck({ 620, 330, 190 }, 0.26, { gain = 0.7, vibrato = 0.8, vibratoRate = 24 }), whoosh({ 2600, 700 }, 0.22, { gain = 0.5 }),
  }),
  web("cant_build", { volume = 0.3, pitchSpread = 0, synth.run(pluck, "A3 F3", 0.1, 0.17, { wave = "Square" }) }),
}
