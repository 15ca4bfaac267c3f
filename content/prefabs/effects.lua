-- Small particle effects and sounds that many things share. `ParticleSystem.Play` fires a burst.
local sprites = import "models/sprites"

local effects = {}

effects.glow = Material { shader = "glow" }

--- An object whose emitter plays "event:/game/<event>".
function effects.sound(name, event)
  return object(name) { SoundEmitter { event = "event:/game/" .. event } }
end

function effects.play_sound(name) return call(ref(name), "SoundEmitter.Play") end
function effects.fire(name) return call(ref(name), "ParticleSystem.Play") end

--- A component: stars that fly apart.
function effects.stars(color, changes)
  return ParticleSystem(merge({
    burst = 14, spread = 180, speed = { 5, 10 }, drag = 4, lifetime = { 0.45, 0.8 }, size = { 0.6, 1.2 }, spin = { -200, 200 },
    sizeOverLife = { 0.6, 1, 0.8, 0 }, alphaOverLife = { 1 }, texture = sprites.sparkle, colors = { color, "#ffffff" },
  }, changes))
end

--- A component: a cloud of dust.
function effects.dust(changes)
  return ParticleSystem(merge({
    burst = 16, spread = 80, speed = { 2, 6 }, drag = 2.5, lifetime = { 0.6, 1.1 }, size = { 1.4, 2.6 }, spin = { -60, 60 },
    sizeOverLife = { 0.4, 1, 0.8, 0 }, texture = sprites.puff, colors = { "#fff3dc", "#ecd9b8" },
  }, changes))
end

--- A component: the endless glitter of something worth having.
function effects.twinkle(color, extent, changes)
  return ParticleSystem(merge({
    playOnEnable = true, looping = true, rate = 4, extent = extent, speed = { 0.3, 1 }, lifetime = { 0.7, 1.2 }, size = { 0.4, 0.9 },
    sizeOverLife = { 0, 1, 0 }, alphaOverLife = { 1 }, texture = sprites.sparkle, colors = { color, "#ffffff" },
  }, changes))
end

--- A component: a soft light round its object.
function effects.halo(color, size)
  return ParticleSystem {
    playOnEnable = true, looping = true, worldSpace = false, rate = 2, lifetime = 2, speed = 0, size = { size * 0.85, size },
    alphaOverLife = { 0, 0.22, 0 }, colors = { color }, texture = sprites.soft, material = effects.glow,
  }
end

return effects
