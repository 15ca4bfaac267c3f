-- Instruments for scores, and accompaniments played from a chord chart.
local band = {
  celesta = 8, glockenspiel = 9, music_box = 10, vibraphone = 11, marimba = 12, guitar = 24, bass = 32,
  cello = 42, pizzicato = 45, harp = 46, strings = 49, choir = 52, horn = 60,
  clarinet = 71, flute = 73, ocarina = 79, pad = 89, kalimba = 108, drums = 128,
}

local steps = { C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11 }
local shapes = {
  [""] = { 0, 4, 7 }, m = { 0, 3, 7 }, sus4 = { 0, 5, 7 }, m6 = { 0, 3, 7, 9 },
  ["7"] = { 0, 4, 7, 10 }, m7 = { 0, 3, 7, 10 }, maj7 = { 0, 4, 7, 11 },
}
local drum_keys = { kick = 36, rim = 37, tambourine = 54, bongo = 60, conga = 63, low_conga = 64, shaker = 70, block = 76, triangle = 81 }

-- The pitch class that `name` starts with, and the rest of it.
local function read_root(name)
  local letter, accidental, rest = name:match("^(%u)([#b]?)(.*)$")
  return steps[letter] + (accidental == "#" and 1 or accidental == "b" and -1 or 0), rest
end

local function key_of(note)
  local class, octave = read_root(note)
  return class + 12 * (tonumber(octave) + 1)
end

local function first_from(lowest, class)
  return lowest + (class - lowest) % 12
end

-- The keys of a chord such as "Gm7" or "F/C", packed closely from `lowest` up. Keeping every chord
-- in one range is what makes the voices move by small steps.
local function voicing(name, lowest)
  local root, rest = read_root(name)
  local shape, bass = rest:match("^([^/]*)/?(.*)$")
  local tones = {}
  for i, interval in ipairs(shapes[shape]) do tones[i] = first_from(lowest, root + interval) end
  table.sort(tones)
  local keys = { all = table.concat(tones, "+"), fifth = first_from(lowest, root + 7) }
  keys.root = first_from(lowest, bass ~= "" and read_root(bass) or root)
  for i = 1, 8 do keys[tostring(i)] = tones[(i - 1) % #tones + 1] + 12 * ((i - 1) // #tones) end
  return keys
end

local function bars_of(chart, lowest)
  local bars = {}
  for bar in chart:gmatch("([^|]+)|") do
    local chords = {}
    for name in bar:gmatch("%S+") do chords[#chords + 1] = voicing(name, key_of(lowest)) end
    bars[#bars + 1] = chords
  end
  return bars
end

-- Plays `pattern`, one bar long, through `chart` ("F | Gm C7 |") from the note `lowest` up. In the
-- pattern `root`, `fifth`, `all` and the numbers 1 to 8 stand for notes of the chord of the moment.
function band.play(chart, beats, lowest, pattern)
  local words = {}
  for _, chords in ipairs(bars_of(chart, lowest)) do
    local beat, length = 0, 1
    for word in pattern:gmatch("%S+") do
      local name, suffix = word:match("^([^:]+)(.*)$")
      words[#words + 1] = (chords[math.floor(beat * #chords / beats) + 1][name] or name) .. suffix
      length = tonumber(suffix:sub(2)) or length
      if name:sub(1, 1) ~= "@" then beat = beat + length end
    end
    words[#words + 1] = "|"
  end
  return table.concat(words, " ")
end

-- Holds each chord of `chart` for as long as it lasts.
function band.hold(chart, beats, lowest)
  local words = { "@60" }
  for _, chords in ipairs(bars_of(chart, lowest)) do
    for _, chord in ipairs(chords) do words[#words + 1] = chord.all .. ":" .. beats / #chords end
    words[#words + 1] = "|"
  end
  return table.concat(words, " ")
end

-- Notes for the drums, written with their names.
function band.beat(pattern)
  return (pattern:gsub("[%a_]+", drum_keys))
end

function band.rest(bars, beats)
  return (" r:" .. beats .. " | "):rep(bars)
end

return band
