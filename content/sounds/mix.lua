-- The buses, nested by their paths, and the snapshots that colour them.
return SoundBank {
  buses = {
    "bus:/", "bus:/music", "bus:/idle_trailer", "bus:/ui",
    "bus:/sounds", "bus:/sounds/game", "bus:/sounds/ambience",
    "vca:/dialog_volume",
  },
  events = {
    {
      path = "snapshot:/pause", fadeIn = 0.25, fadeOut = 0.4,
      effects = {
        { bus = "bus:/music", volume = 0.55, brightness = 0.002 },
        { bus = "bus:/sounds/ambience", volume = 0.3, brightness = 0.01 },
      },
    },
    {
      path = "snapshot:/inside_temple", fadeIn = 1.2, fadeOut = 1.2,
      parameters = { { name = "inside_temple_intensity", initial = 1, volume = { 0, 1 } } },
      effects = {
        { bus = "bus:/music", volume = 0.85, reverb = 0.5 },
        { bus = "bus:/sounds/game", reverb = 0.9 },
        { bus = "bus:/sounds/ambience", volume = 0.5, brightness = 0.03, reverb = 0.4 },
      },
    },
  },
}
