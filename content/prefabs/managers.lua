-- The managers that last for the whole run. Every scene lists them first; only the first scene's copies stay.
local fade = import "prefabs/fade"

local picture = VolumeProfile { colorAdjustments = {} }

return object "Managers" {
  SingletonController {},
  object "SettingsController" {
    SettingsController { dontDestroyOnLoad = true, globalVolumeProfiles = { picture } },
    Volume { profile = picture },
    PerformanceOverlay { enabled = false },
  },
  object "MusicController" { MusicController { dontDestroyOnLoad = true } },
  object "SceneController" {
    SceneController { dontDestroyOnLoad = true, fadeAnimation = ref "SceneFade" },
    fade "SceneFade" { order = 1000, seconds = 0.45, on_covered = call "SceneController.FadeOutFinished" },
  },
}
