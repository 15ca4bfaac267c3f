-- The moments of the emotes.
local synth = import "lib/synth"
local blip, hiss, whoosh, voice, bell, run = synth.blip, synth.hiss, synth.whoosh, synth.voice, synth.bell, synth.run
local emote = synth.family("event:/character/general/emotes/2D/emote_", { bus = "bus:/sounds/game", volume = 0.3, pitchSpread = 0.8, maxVoices = 3 })

local function clap(at)
  return { hiss(1500, 0.02, { at = at, resonance = 2, release = 0.005 }), hiss(1250, 0.11, { at = at + 0.012, resonance = 1.6, decay = 6, attack = 0.001 }) }
end

local function pop(at)
  return blip({ 300, 950 }, 0.06, { at = at, decay = 2 })
end

local function bite(at)
  return { synth.grit(2300, 6, 0.07, { at = at, gain = 1.3 }), voice("mom", { 390, 440, 340 }, 0.18, { at = at + 0.05 }) }
end

return SoundBank {
  emote("hi", { hiss(2000, 0.07, { gain = 0.25, decay = 0, attack = 0.03 }), voice("aaii", { 560, 800, 760, 900 }, 0.36, { at = 0.04 }) }),
  emote("yes", { voice("mu", { 440, 470 }, 0.13), voice("ua", { 540, 720 }, 0.22, { at = 0.18 }) }),
  emote("no", { voice("ma", { 560, 540 }, 0.14), voice("mau", { 450, 350 }, 0.26, { at = 0.2 }) }),
  emote("v", { echo = 0.2, voice("iiei", { 620, 900, 940 }, 0.3), bell("E6", 0.5, { at = 0.22, gain = 0.3 }) }),
  emote("point_up", { echo = 0.25, voice("a", 520, 0.1), voice("aa", { 700, 860, 780 }, 0.22, { at = 0.15 }), bell("A6", 0.6, { at = 0.2, gain = 0.3 }) }),
  emote("up_down", { volume = 0.22, blip({ 330, 760, 330, 760, 330 }, 0.8, { wave = "Triangle", decay = 0.4, attack = 0.04, release = 0.12, vibrato = 0.3 }) }),
  emote("circle", {
    whoosh({ 500, 2200, 700, 2600, 600 }, 0.9), voice("uiii", { 520, 820, 900, 700 }, 0.75, { at = 0.08, gain = 0.6, vibrato = 0.5 }),
  }),
  emote("dab", { echo = 0.25, whoosh({ 600, 3500 }, 0.16, { gain = 2 }), blip({ 170, 60 }, 0.25, { at = 0.14 }), run(synth.pluck, "E4 G4 B4 E5", 0, 0.3, { at = 0.14, gain = 0.4 }) }),
  emote("heart", { echo = 0.35, voice("aau", { 760, 700, 520 }, 0.5, { vibrato = 0.3 }), run(bell, "F5 A5 C6 E6", 0.1, 0.7, { at = 0.1, gain = 0.3 }) }),
  emote("kiss", {
    echo = 0.15,
    voice("m", { 420, 560 }, 0.22), hiss({ 2200, 4800 }, 0.05, { at = 0.22, resonance = 5, gain = 2 }),
    blip({ 1300, 2600 }, 0.04, { at = 0.22, gain = 0.5 }), voice("ua", { 760, 620 }, 0.17, { at = 0.27 }),
  }),
  emote("applause_clap", { volume = 0.45, echo = 0.15, hiss(1400, 0.07, { copies = 13, scatter = 1.2, detune = 3, resonance = 2, decay = 6, attack = 0.001 }) }),
  emote("applause_cheer", {
    echo = 0.2,
    voice("uuu", { 520, 820 }, 0.22), voice("uoo", { 900, 980, 700 }, 0.5, { at = 0.27, vibrato = 0.4 }),
    voice("iei", { 600, 740, 660 }, 0.55, { at = 0.2, gain = 0.4 }),
  }),
  emote("celebrate_reveal", { echo = 0.2, pop(0), run(synth.mallet, "C5 E5 G5", 0.06, 0.2, { at = 0.05, gain = 0.6 }) }),
  emote("celebrate_throw", { whoosh({ 600, 3000 }, 0.2), pop(0.17), hiss(2500, 0.08, { at = 0.17, gain = 1.5 }), synth.grit(5200, 22, 0.7, { at = 0.22, gain = 0.35 }) }),
  emote("celebrate_party", {
    volume = 0.24, echo = 0.2,
    blip({ 330, 470, 490, 495, 480 }, 0.6, { wave = "Saw", filter = "Band", cutoff = { 900, 1900, 1500 }, resonance = 2, decay = 0.4,
      tremolo = 0.4, tremoloRate = 38, attack = 0.03, release = 0.08 }),
    synth.sparkle(8, 0.6, { at = 0.3, gain = 0.1 }),
  }),
  emote("om_nom_nom_reveal", { echo = 0.15, pop(0), voice("uoo", { 480, 720, 640 }, 0.32, { at = 0.1 }) }),
  emote("om_nom_nom_eat", { bite(0), bite(0.27), bite(0.54) }),
  emote("om_nom_nom_wipe", { volume = 0.22, whoosh({ 1500, 3000 }, 0.16), whoosh({ 3000, 1500 }, 0.16, { at = 0.18 }), voice("mm", { 420, 540, 400 }, 0.35, { at = 0.36, gain = 0.35 }) }),
  emote("sleep_stretch", { volume = 0.22, voice("mmi", { 330, 420, 560 }, 0.7, { attack = 0.2, tremolo = 0.35, tremoloRate = 21 }), synth.knock(900, 0.03, { at = 0.62, gain = 0.4 }) }),
  emote("sleep_yawn", { volume = 0.26, voice("oaaaum", { 430, 660, 600, 440, 300 }, 1.15, { attack = 0.2 }), whoosh({ 1200, 1700, 700 }, 1.1, { gain = 0.25 }) }),
  emote("sleep_zzz", {
    volume = 0.2, loop = 2.6, fadeOut = 0.3,
    voice("oo", { 95, 125 }, 0.95, { attack = 0.5, decay = 0, tremolo = 0.8, tremoloRate = 27 }), whoosh({ 500, 900 }, 0.95, { gain = 0.3 }),
    blip({ 1250, 1100, 760 }, 0.9, { at = 1.2, gain = 0.12, attack = 0.15, release = 0.4, decay = 1, vibrato = 0.4 }), whoosh({ 1600, 800 }, 1, { at = 1.15, gain = 0.25 }),
  }),
  emote("sleep_coffee_reveal", { volume = 0.24, echo = 0.15, pop(0), synth.knock(2100, 0.3, { at = 0.09, ringRatio = 2.31, ring = 0.6, gain = 0.5 }) }),
  emote("sleep_coffee_blow", { volume = 0.2, whoosh({ 1300, 900 }, 0.35), whoosh({ 1400, 800 }, 0.5, { at = 0.42 }) }),
  emote("sleep_coffee_drink", {
    volume = 0.22, loop = 0.95, fadeOut = 0.12,
    whoosh({ 1300, 2900 }, 0.5, { resonance = 5, tremolo = 0.8, tremoloRate = 33, gain = 2 }), synth.bubbles(800, 5, 0.4, { gain = 0.12 }),
    blip({ 330, 170, 380 }, 0.14, { at = 0.6, decay = 1.5, gain = 0.6 }),
  }),
  emote("sleep_coffee_finish", {
    voice("aaa", { 620, 520, 400 }, 0.5, { decay = 1.6 }), hiss(1500, 0.5, { gain = 0.3, attack = 0.04, decay = 2 }), run(bell, "G5 D6", 0.08, 0.4, { at = 0.5, gain = 0.25 }),
  }),
  emote("we_will_rock_you_stomp", { volume = 0.46, echo = 0.15, blip({ 160, 70, 55 }, 0.22), hiss({ 700, 200 }, 0.1, { gain = 1.2 }) }),
  emote("we_will_rock_you_clap", { volume = 0.38, echo = 0.3, clap(0) }),
}
