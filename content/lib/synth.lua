-- Building blocks for sound recipes. Each returns a tone or a list of tones, and takes a last,
-- optional table of tone fields that override its own.
local synth = {}

local steps = { C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11 }

-- A frequency in Hz from a note name such as "F#5"; a number stays as it is.
local function hz(note)
  if type(note) == "number" then return note end
  local letter, accidental, octave = note:match("^(%u)([#b]?)(%d)$")
  local shift = accidental == "#" and 1 or accidental == "b" and -1 or 0
  return 440 * 2 ^ ((12 * (tonumber(octave) - 4) + steps[letter] + shift - 9) / 12)
end

local function glide(notes, factor)
  local points = {}
  for i, note in ipairs(type(notes) == "table" and notes or { notes }) do points[i] = hz(note) * (factor or 1) end
  return points
end

local function quieter(tone, factor)
  return merge(tone, { gain = (tone.gain or 1) * factor })
end

-- A round blip, whistle or thud.
function synth.blip(pitch, length, changes)
  return merge({ pitch = glide(pitch), length = length }, changes)
end

-- Air, rustle or splash: noise through a sweeping band.
function synth.hiss(band, length, changes)
  return merge({ wave = "Noise", filter = "Band", cutoff = glide(band), resonance = 1.2, length = length }, changes)
end

-- Something light passing through the air.
function synth.whoosh(band, length, changes)
  return synth.hiss(band, length, merge({ attack = length * 0.4, release = length * 0.6, decay = 0, resonance = 2 }, changes))
end

-- A glassy bell.
function synth.bell(pitch, length, changes)
  local body = synth.blip(pitch, length, merge({ decay = 5 }, changes))
  return { body, quieter(merge(body, { pitch = glide(pitch, 3.01), length = length * 0.45 }), 0.16) }
end

-- A wooden bar struck with a soft mallet.
function synth.mallet(pitch, length, changes)
  local body = synth.blip(pitch, length, merge({ decay = 6, attack = 0.002 }, changes))
  return { body, quieter(merge(body, { pitch = glide(pitch, 4), length = length * 0.25 }), 0.25) }
end

-- A plucked thread.
function synth.pluck(pitch, length, changes)
  local root = glide(pitch)[1]
  return synth.blip(pitch, length, merge({ wave = "Saw", filter = "Low", cutoff = { root * 8, root * 2, root * 1.2 }, decay = 5 }, changes))
end

-- A hollow knock with no clear note.
function synth.knock(pitch, length, changes)
  return synth.blip(pitch, length, merge({ ring = 1.6, ringRatio = 1.47, decay = 7, attack = 0.001 }, changes))
end

-- The two resonances of a very small mouth, in Hz.
local vowels = { a = { 1100, 1800 }, e = { 700, 2600 }, i = { 450, 3100 }, o = { 650, 1150 }, u = { 450, 950 }, m = { 300, 700 } }

-- A tiny voice gliding through `sounds`, a string of a, e, i, o, u and m.
function synth.voice(sounds, pitch, length, changes)
  local low, high = {}, {}
  for vowel in sounds:gmatch(".") do
    low[#low + 1], high[#high + 1] = vowels[vowel][1], vowels[vowel][2]
  end
  local throat = synth.blip(pitch, length, merge({
    wave = "Saw", filter = "Band", resonance = 3, decay = 0.7, attack = math.min(0.025, length / 4), release = length * 0.35,
  }, changes))
  return {
    merge(throat, { cutoff = low }),
    quieter(merge(throat, { cutoff = high, resonance = 5 }), 0.7),
    quieter(merge(throat, { wave = "Sine", filter = "None" }), 0.25),
  }
end

-- Plays `notes` ("C5 E5 - G5", a dash rests) on `instrument`, one every `step` seconds.
function synth.run(instrument, notes, step, length, changes)
  local tones, at = {}, changes and changes.at or 0
  for note in notes:gmatch("%S+") do
    if note ~= "-" then tones[#tones + 1] = instrument(note, length, merge(changes, { at = at })) end
    at = at + step
  end
  return tones
end

-- Many short rising drops.
function synth.bubbles(pitch, copies, seconds, changes)
  return synth.blip({ pitch, pitch * 1.9 }, 0.07, merge({ copies = copies, scatter = seconds, detune = 7, decay = 3 }, changes))
end

-- Many tiny high bells.
function synth.sparkle(copies, seconds, changes)
  return synth.blip(3400, 0.16, merge({ copies = copies, scatter = seconds, detune = 6, decay = 5, gain = 0.15 }, changes))
end

-- Many dry clicks: gravel, crumbs, embers.
function synth.grit(band, copies, seconds, changes)
  return synth.hiss(band, 0.025, merge({ copies = copies, scatter = seconds, detune = 8, resonance = 3, attack = 0.001, release = 0.005 }, changes))
end

-- Holds `tone` evenly through a loop of `seconds`, its end fading into its start.
function synth.steady(seconds, tone)
  return merge(tone, { length = seconds + 0.25, attack = 0.25, release = 0.25, decay = 0 })
end

local function flatten(items, tones)
  for _, item in ipairs(items) do
    if item.length then tones[#tones + 1] = item else flatten(item, tones) end
  end
  return tones
end

-- A recipe from nested lists of tones, with optional `loop` and `echo`.
function synth.recipe(parts)
  return { tones = flatten(parts, {}), loop = parts.loop, echo = parts.echo }
end

-- Returns a maker of events under `prefix` that share the fields of `common`. An event lists its
-- tones among its fields, or gives several recipes as `variants`.
function synth.family(prefix, common)
  return function(name, fields)
    local all, event = merge(common, fields), { path = prefix .. name }
    for key, value in next, all do
      if type(key) == "string" and key ~= "loop" and key ~= "echo" then event[key] = value end
    end
    event.variants = event.variants or { synth.recipe(all) }
    return event
  end
end

return synth
