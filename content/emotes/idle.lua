-- What characters do all the time. These loops move other objects than the emotes do, so both can play at once.
local idle = {}

-- A track that swings between two offsets from the rest pose, `times` times in a loop of `seconds`.
local function swing(target, member, from, to, times, seconds)
  local track = { object = target, member = member, relative = true }
  for half = 0, times * 2 do table.insert(track, { seconds * half / (times * 2), half % 2 == 0 and from or to }) end
  return track
end

local function feelers(seconds)
  return {
    swing("AntennaL", "localRotation", { -8, 0, -4 }, { 14, 0, 8 }, 2, seconds),
    swing("AntennaR", "localRotation", { 14, 0, -8 }, { -8, 0, 4 }, 3, seconds),
  }
end

local function loop(tracks) return AnimationClip(merge(tracks, { loop = true })) end

local function bob(height, times, seconds) return swing("Sway", "localPosition", { 0, -height, 0 }, { 0, height, 0 }, times, seconds) end

local OPEN, SHUT = { 1, 1, 1 }, { 1, 0.1, 1 }
idle.blink = loop {
  {
    object = "OpenEyes", member = "localScale",
    { 1.9, OPEN }, { 1.97, SHUT }, { 2.08, OPEN }, { 5.2, OPEN }, { 5.27, SHUT }, { 5.38, OPEN }, { 5.45, SHUT }, { 5.56, OPEN },
  },
  duration = 7,
}

idle.spider = loop { bob(0.035, 1, 2.4) }
idle.baby = loop { bob(0.08, 2, 1.4), swing("Sway", "localRotation", { 0, 0, -7 }, { 0, 0, 7 }, 1, 1.4) }
idle.ant = loop(merge(feelers(3), { bob(0.03, 2, 3) }))

idle.bee = loop(merge(feelers(2), {
  bob(0.14, 1, 2),
  swing("Dangling", "localRotation", { -6, 0, 0 }, { 8, 0, 0 }, 1, 2),
  swing("WingL", "localRotation", { -12, 0, -20 }, { 12, 0, 20 }, 18, 2),
  swing("WingR", "localRotation", { -12, 0, 20 }, { 12, 0, -20 }, 18, 2),
}))

-- The fly buzzes for a moment in every round.
local function buzz(wing, side)
  local track = { object = wing, member = "localRotation", { 2, { 0, 0, 0 } } }
  for beat = 1, 12 do table.insert(track, { 2 + beat * 0.05, beat % 2 == 1 and { 26, 0, -22 * side } or { 0, 0, 0 } }) end
  return track
end
idle.fly = loop { bob(0.03, 3, 3.3), buzz("WingL", -1), buzz("WingR", 1) }

--- For the emotes' own "Idle" state, since the emotes need the hands back.
idle.hand_rubbing = loop {
  swing("FootL1", "localPosition", { 0, -0.07, -0.07 }, { 0, 0.07, 0.07 }, 1, 0.36),
  swing("FootR1", "localPosition", { 0, 0.07, 0.07 }, { 0, -0.07, -0.07 }, 1, 0.36),
}

return idle
