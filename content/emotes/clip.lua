-- Turns an emote of `emotes/choreography.lua` into a clip for one build of body.
--
-- Keys are { time, x, y, z, ease }, and every track starts and ends at rest.
--   right, left, both    where the hands are, from the middle of the raised head; x is outward
--   hop, tilt            the body's offset and angles; `sit = true` rears a spider up meanwhile
--   head, tail           their angles
--   happy, shut, mouth   { from, to } spans of smiling eyes, closed eyes and an open mouth (with its size third)
--   props                by name { from, to, on = hand or path = keys, offset, scale, turn = keys, bites = times }
--   cues                 { time, an operation of SpiderEmotes }
--
-- A rig gives `head` and the right `hand` at rest, the way its `elbow` points, and whether it is `upright` already.
local ZERO = vec(0, 0, 0)
local SIT_LIFT, SIT_TILT, RAISED_ELBOW = vec(0, 0.22, 0), vec(-18, 0, 0), vec(1, -0.15, -0.35)
local EASE_IN, POP = 0.3, 0.16

local function mirrored(point, side) return vec(point.x * side, point.y, point.z) end

local function track(emote, target, member, keys, rest, convert)
  local result = { object = target, member = member, { 0, rest } }
  for _, key in ipairs(keys) do table.insert(result, { key[1], convert(vec(key[2], key[3], key[4])), key[5] }) end
  table.insert(result, { emote.seconds, rest })
  return result
end

local function throughout(emote) return { { EASE_IN, 0, 0, 0 }, { emote.seconds - EASE_IN, 0, 0, 0 } } end

-- Insects have short arms: what is far from the head is drawn in.
local function reach(rig, offset)
  local NEAR, length = 0.9, offset:length()
  if rig.upright and length > NEAR then offset = offset * ((NEAR + (length - NEAR) * 0.4) / length) end
  return rig.head + offset
end

local function hand_tracks(emote, rig, letter, side, keys)
  if not keys then return {} end
  return {
    track(emote, "Foot" .. letter .. 1, "localPosition", keys, mirrored(rig.hand, side), function(at) return reach(rig, mirrored(at, side)) end),
    track(emote, "Hip" .. letter .. 1, "TwoBoneChain.bend", throughout(emote), mirrored(rig.elbow, side), function() return mirrored(RAISED_ELBOW, side) end),
  }
end

-- The ball of the arachnophobia mode does what the body and the head would.
local function body_tracks(emote, rig)
  local sits, tracks = emote.sit and not rig.upright, {}
  local function add(target, member, keys, base)
    if not keys then return end
    table.insert(tracks, merge(track(emote, target, member, keys, ZERO, function(value) return value + base end), { relative = true }))
  end
  for _, target in ipairs { "Body", "BallScaler" } do
    add(target, "localPosition", emote.hop or sits and throughout(emote), sits and SIT_LIFT or ZERO)
  end
  add("Body", "localRotation", emote.tilt or sits and throughout(emote), sits and SIT_TILT or ZERO)
  add("Head", "localRotation", emote.head, ZERO)
  add("BallScaler", "localRotation", emote.head or emote.tilt, ZERO)
  add("Abdomen", "localRotation", emote.tail, ZERO)
  return tracks
end

local function switch(target, spans, during)
  if #spans == 0 then return nil end
  local result = { object = target, member = "SceneObject.activeSelf", { 0, not during } }
  for _, span in ipairs(spans) do result = merge(result, { { span[1], during }, { span[2], not during } }) end
  return result
end

local function face_tracks(emote)
  local happy, shut, mouth = emote.happy or {}, emote.shut or {}, emote.mouth or {}
  local size = { object = "OpenMouth", member = "localScale" }
  for _, span in ipairs(mouth) do
    size = merge(size, { { span[1], 0.4 }, { span[1] + 0.06, span[3] or 1 }, { span[2] - 0.06, span[3] or 1 }, { span[2], 0.4 } })
  end
  return merge({ switch("HappyEyes", happy, true) }, { switch("ShutEyes", shut, true) }, { switch("OpenEyes", merge(shut, happy), false) },
    { switch("OpenMouth", mouth, true) }, { switch("Smile", mouth, false) }, { mouth[1] and size })
end

local function prop_tracks(emote, rig, name, prop)
  local from, to, full = prop[1], prop[2], prop.scale or 1
  local size = { object = name, member = "localScale", { from, 0.01 }, { from + POP, full, "OutBack" } }
  for _, time in ipairs(prop.bites or {}) do
    full = full * 0.72
    table.insert(size, { time, full, "Step" })
  end
  local offset = vec(prop.offset or { 0, 0, 0 })
  local function place(at) return reach(rig, prop.on == "both" and vec(0, at.y, at.z) or at) + offset end
  return {
    switch(name, { prop }, true),
    merge(size, { { to - POP, full }, { to, 0.01, "InBack" } }),
    track(emote, name, "localPosition", prop.path or emote[prop.on], rig.hand + offset, place),
    prop.turn and track(emote, name, "localRotation", prop.turn, ZERO, function(angles) return angles end),
  }
end

return function(emote, rig)
  local clip = merge(
    hand_tracks(emote, rig, "R", 1, emote.right or emote.both), hand_tracks(emote, rig, "L", -1, emote.left or emote.both),
    body_tracks(emote, rig), face_tracks(emote))
  for name, prop in pairs(emote.props or {}) do clip = merge(clip, prop_tracks(emote, rig, name .. "Prop", prop)) end
  clip.events = each(merge(emote.cues, { { emote.seconds, "EmoteFinished" } }), function(cue)
    return { at = cue[1], call = "SpiderEmotes." .. cue[2] }
  end)
  return AnimationClip(clip)
end
