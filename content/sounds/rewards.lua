-- Coins, quests and other good or bad news.
local synth = import "lib/synth"
local bell, mallet, run, sparkle = synth.bell, synth.mallet, synth.run, synth.sparkle
local general = synth.family("event:/game/general/", { bus = "bus:/sounds", echo = 0.3 })

return SoundBank {
  general("coin", { volume = 0.22, pitchSpread = 1, echo = 0.15, maxVoices = 4, run(bell, "G5 D6 G6", 0.045, 0.3) }),
  general("checkpoint", {
    volume = 0.3, near = 40, far = 400,
    run(bell, "D5 A5 D6", 0.1, 0.8), synth.whoosh({ 900, 4000 }, 0.5, { gain = 0.4 }), sparkle(5, 0.4, { at = 0.25 }),
  }),
  general("quest_accepted", { volume = 0.34, run(mallet, "G4 C5 D5", 0.09, 0.35), bell("G5", 0.8, { at = 0.27 }) }),
  general("quest_progress_increment", { volume = 0.3, run(bell, "E5 A5", 0.08, 0.5), sparkle(3, 0.15, { at = 0.1 }) }),
  general("quest_progress_decrement", {
    volume = 0.32, echo = 0.2,
    run(mallet, "A4 F#4", 0.14, 0.35), synth.blip({ "D#4", "D4", "B3" }, 0.5, { at = 0.28, wave = "Triangle", vibrato = 0.3 }),
  }),
  general("quest_complete", {
    volume = 0.4,
    run(mallet, "G4 C5 E5 G5 - E5", 0.1, 0.35), run(bell, "C5 G5 C6 E6", 0.015, 1.3, { at = 0.62, gain = 0.55 }),
    sparkle(9, 0.7, { at = 0.65 }),
  }),
  general("reward_received", {
    volume = 0.34, echo = 0.4,
    run(bell, "C5 E5 G5 A5 C6 D6 E6 G6", 0.055, 0.7), run(bell, "C5 G5 E6", 0, 1.2, { at = 0.5, gain = 0.6 }),
    sparkle(12, 0.9, { at = 0.3, gain = 0.25 }),
  }),
  general("race_start", { volume = 0.34, run(mallet, "D5 D5", 0.13, 0.2), run(bell, "D5 A5 D6", 0, 0.7, { at = 0.26, gain = 0.6 }) }),
  general("level_finished", {
    volume = 0.46, effects = { { bus = "bus:/music", volume = 0.35 } },
    run(bell, "C5 A5 - G5 F5 - G5 A5 - C6", 0.14, 0.7), run(synth.pluck, "F3 - - - Bb3 - C4 - - F3", 0.14, 0.7, { gain = 0.7 }),
    run(bell, "A4 F5 A5 F6", 0.03, 1.8, { at = 1.26, gain = 0.5 }), sparkle(16, 1.2, { at = 1.3 }),
  }),
  general("respawn", {
    volume = 0.3,
    synth.blip({ 900, 700, 260 }, 0.42, { decay = 1, vibrato = 0.6, vibratoRate = 13, attack = 0.03, release = 0.1 }),
    synth.whoosh({ 500, 3000 }, 0.5, { at = 0.35, gain = 0.7 }), run(bell, "G4 D5 G5", 0.07, 0.5, { at = 0.6, gain = 0.6 }),
  }),
}
