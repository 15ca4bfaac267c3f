-- Ways to play: each is a handful of settings at once.
local theme = import "prefabs/ui/theme"

local function settings(gentle, builder)
  return {
    call("SettingsController.SetWaterWalking", gentle),
    call("SettingsController.SetAutoStopSprint", gentle),
    call("SettingsController.SetQuestMarkerSize", gentle and 1.5 or 1),
    call("SettingsController.SetAdvancedBuildingMode", builder),
    call("SettingsController.SetMultiTouch", builder),
  }
end

return {
  {
    name = "Adventurer", icon = "explore", color = theme.orange, apply = settings(false, false),
    blurb = "The garden as it comes. Mind the water!",
  },
  {
    name = "Wanderer", icon = "spa", color = theme.leaf, apply = settings(true, false),
    blurb = "Walk on water and follow big quest markers.",
  },
  {
    name = "Architect", icon = "architecture", color = theme.violet, apply = settings(false, true),
    blurb = "Anchors for grand webs, and room for every finger.",
  },
}
