-- All that a character needs to emote: `kit.parts(rig)` goes on the object of its BodyMovement.
local choreography, clip, props = import "emotes/choreography", import "emotes/clip", import "emotes/props"
local palette, sprites = import "models/palette", import "models/sprites"
local kit = {}

--- The emotes by name.
kit.emotes = {}
for _, emote in ipairs(choreography) do
  kit.emotes[emote.name] = EmoteSO { displayName = "emote." .. emote.name, emoteName = emote.name }
end

local sounds = {}
for name in ([[
  applause_cheer applause_clap celebrate_reveal celebrate_throw celebrate_party circle dab heart hi kiss no
  om_nom_nom_reveal om_nom_nom_eat om_nom_nom_wipe sleep_stretch sleep_yawn sleep_zzz sleep_coffee_reveal
  sleep_coffee_blow sleep_coffee_drink sleep_coffee_finish point_up up_down v we_will_rock_you_stomp
  we_will_rock_you_clap yes]]):gmatch "%S+" do
  sounds[name:gsub("_(.)", string.upper) .. "SoundRef"] = "event:/character/general/emotes/2D/emote_" .. name
end
local sound_refs = EmoteSoundRefs(sounds)

local letter_z = Picture { size = 64, { line = { { -0.55, 0.6 }, { 0.55, 0.6 }, { -0.55, -0.6 }, { 0.55, -0.6 } }, width = 0.3 } }
local scrap = Picture { size = 32, { polygon = { { -0.8, -0.45 }, { 0.8, -0.45 }, { 0.8, 0.45 }, { -0.8, 0.45 } } } }
local prop_material = Material { gloss = 0.4 }

local function effects(head)
  local function effect(name, offset, fields) return object(name) { at = head + vec(offset), ParticleSystem(fields) } end
  return {
    effect("Hearts", { 0, 0.4, 0.2 }, {
      texture = sprites.heart, burst = 5, rate = 7, duration = 0.9, shape = "Ring", extent = { 1, 0, 0.6 }, spread = 65, speed = { 1.4, 2.6 }, drag = 1, gravity = -0.8,
      lifetime = { 1.1, 1.6 }, size = { 0.3, 0.55 }, wander = 0.15, sizeOverLife = { 0.3, 1, 1, 0.9 }, colors = { "#ff4f7b", "#ff8fb8" },
    }),
    effect("Crumbs", { 0, -0.2, 0.75 }, {
      burst = 6, rate = 36, duration = 0.7, spread = 80, speed = { 1.5, 3.2 }, gravity = 12,
      lifetime = { 0.4, 0.6 }, size = { 0.07, 0.15 }, colors = { "#e8b56a", "#c98d45", "#5a3426" },
    }),
    effect("Confetti", { 0, 1.5, 0.5 }, {
      texture = scrap, burst = 90, spread = 55, speed = { 3, 9 }, gravity = 5, drag = 2.6, wander = 0.25, spin = { -400, 400 },
      lifetime = { 1.8, 2.6 }, size = { 0.16, 0.28 }, colors = { palette.red, palette.yellow, palette.teal, palette.pink, palette.violet, palette.white },
    }),
    effect("Snores", { 0.4, 0, 0.2 }, {
      texture = letter_z, burst = 1, rate = 1.8, duration = 2.1, spread = 22, speed = 1, wander = 0.2,
      lifetime = 1.8, size = 0.7, sizeOverLife = { 0.3, 0.7, 1, 1.2 }, colors = { "#f4f0ff" },
    }),
    effect("Steam", { 0, -0.2, 1 }, {
      texture = sprites.puff, looping = true, rate = 7, spread = 12, speed = 0.8, wander = 0.1, spin = { -40, 40 },
      lifetime = 1.1, size = 0.3, sizeOverLife = { 0.4, 1, 1.3 }, alphaOverLife = { 0.7, 0.5, 0 },
    }),
  }
end

-- Characters of one build share their clips.
local states = {}
local function states_for(rig)
  states[rig] = states[rig] or merge({ { name = "Idle", clip = rig.idle } }, each(choreography, function(emote)
    return { name = emote.name, clip = clip(emote, rig), next = "Idle" }
  end))
  return states[rig]
end

function kit.parts(rig)
  return {
    Animator(states_for(rig)),
    SpiderEmotes {
      emoteAnimator = ref ".", emoteSoundRefs = sound_refs,
      idleEmotes = each({ "Hi", "UpDown", "Circle", "OmNomNom", "PointUp" }, function(name) return kit.emotes[name] end),
      heartParticleSystem = ref "Hearts", cookieParticleSystem = ref "Crumbs", confettiParticleSystem = ref "Confetti",
      sleepParticleSystem = ref "Snores", coffeeParticleSystem = ref "Steam",
      OnEmoteFinished = call(ref ".", "SpiderEmotes.SetWalkingState"),
    },
    object "EmoteProps" {
      effects(rig.head),
      each(props, function(mesh, name)
        return object(name .. "Prop") { active = false, MeshRenderer { mesh = mesh, material = prop_material } }
      end),
    },
  }
end

return kit
