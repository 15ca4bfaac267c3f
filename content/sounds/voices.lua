-- The insects' chatter, which loops while a line of dialogue is being spoken.
local synth = import "lib/synth"
local character = synth.family("event:/character/", {
  bus = "bus:/sounds/game", vca = "vca:/dialog_volume", pitchSpread = 1, fadeOut = 0.12,
})

-- Made-up syllables and the semitones they stand above the speaker's own note; a dash is a breath.
local function babble(words, note, pace, manner)
  local parts, at = {}, 0
  for syllable, rise in words:gmatch("([%a-]+)(%d*)") do
    local length = pace * (0.7 + 0.2 * #syllable)
    if syllable ~= "-" then
      local pitch = note * 2 ^ (tonumber(rise) / 12)
      parts[#parts + 1] = synth.voice(syllable, { pitch * 0.94, pitch * 1.03, pitch * 0.97 }, length * 0.88, merge(manner, { at = at }))
    end
    at = at + length
  end
  parts.loop = at
  return synth.recipe(parts)
end

return SoundBank {
  -- Warm and sing-song.
  character("spider/speak_loop", { volume = 0.28, variants = {
    babble("ma4 o2 ui7 a5 mo2 - e4 ua9 mi7 o4 mau0 - a2 i5 mo4 uei9 a7 mu2 -", 390, 0.105, {}),
    babble("ui7 ma5 o4 a7 mei9 - mo2 a4 u0 mia5 o2 - e7 ma4 uo2 i4 mau7 -", 390, 0.105, {}),
  } }),
  -- Quick, clipped and busy.
  character("ant/speak_loop", { volume = 0.26, variants = {
    babble("i5 e5 i7 a2 i5 e0 - e7 i7 i9 a5 e2 i2 a0 - i4 a4 e7 i9 e5 ia7 - a2 e2 i5 e4 i0 -", 560, 0.075,
      { wave = "Square", decay = 2.2, attack = 0.004 }),
  } }),
  -- A low, comfortable hum.
  character("bee/speak_loop", { volume = 0.28, variants = {
    babble("mum2 mua5 mom4 - um0 muo4 mam7 mu5 mom2 - mua4 um2 muum0 -", 185, 0.135,
      { tremolo = 0.55, tremoloRate = 46, decay = 0.2, vibrato = 0.3 }),
  } }),
  -- Thin, nasal and nervous.
  character("fly/speak_loop", { volume = 0.3, variants = {
    babble("ie7 ei3 iie10 e5 - ia2 i8 eie5 i11 - ei6 e1 iei8 ie4 -", 300, 0.095,
      { tremolo = 0.7, tremoloRate = 72, vibrato = 1.1, vibratoRate = 15, decay = 0.3 }),
  } }),
}
