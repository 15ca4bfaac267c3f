-- Menus and the photo mode.
local synth = import "lib/synth"
local blip, hiss, mallet, run = synth.blip, synth.hiss, synth.mallet, synth.run
local ui = synth.family("event:/ui/", { bus = "bus:/ui", maxVoices = 4 })

return SoundBank {
  ui("select", { volume = 0.2, pitchSpread = 0.7, mallet("A5", 0.09) }),
  ui("click", { volume = 0.26, pitchSpread = 0.3, blip({ 420, 800 }, 0.04, { decay = 2 }), mallet("C6", 0.16, { at = 0.035, gain = 0.8 }) }),
  ui("back", { volume = 0.22, run(mallet, "F5 C5", 0.06, 0.16) }),
  ui("open", { volume = 0.22, echo = 0.15, run(mallet, "F4 C5 F5", 0.05, 0.22), synth.whoosh({ 700, 2600 }, 0.2, { gain = 0.5 }) }),
  ui("page_change", {
    volume = 0.2, pitchSpread = 1,
    parameters = { { name = "menu_index", pitch = { 0.85, 1 } } },
    synth.whoosh({ 900, 3400, 2200 }, 0.17), mallet("F5", 0.12, { at = 0.11, gain = 0.25 }),
  }),
  ui("notification", { volume = 0.24, echo = 0.25, run(synth.bell, "C6 F6", 0.09, 0.45) }),
  ui("shutter", {
    volume = 0.3,
    hiss(3200, 0.03), synth.knock(900, 0.03, { gain = 0.4 }), hiss(2200, 0.05, { at = 0.08 }), synth.knock(620, 0.04, { at = 0.08, gain = 0.4 }),
  }),
  ui("sticker", { volume = 0.26, pitchSpread = 2, hiss({ 2400, 900 }, 0.05), blip({ 260, 620 }, 0.08, { at = 0.015, gain = 0.7 }) }),
}
