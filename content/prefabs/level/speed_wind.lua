-- Streaks that rush past the camera while the spider is fast. It belongs below the main camera.
return object "SpeedWind" {
  at = { 0, 0, 16 }, rotation = { -90, 0, 0 },
  ParticleSystem {
    playOnEnable = true, looping = true, emitting = false, worldSpace = false, shape = "Ring", extent = { 7, 0, 4.6 }, spread = 3,
    rate = 70, speed = { 34, 46 }, lifetime = 0.32, size = { 0.06, 0.11 }, stretch = 0.09, alphaOverLife = { 0, 0.7, 0.5 },
  },
  WindParticleSystem {
    windSoundRef = "event:/character/spider/wind", windSoundVolume = 0.9,
    windDeactivateThreshold = 15, windActivateThreshold = 20, maxWindVelocity = 45,
  },
}
