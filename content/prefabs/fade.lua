-- A cover for the whole screen: a disc that swells from the middle, with a label on it.
local ui = import "prefabs/ui"

local function clip(seconds, from, to, ease, event)
  return AnimationClip {
    { object = "Cover", member = "SceneObject.active", { 0, true }, { seconds, to == 1 } },
    { object = "Disc", member = "localScale", { 0, from }, { seconds, to, ease } },
    { object = "Label", member = "CanvasGroup.alpha", { 0, from }, { seconds, to, ease } },
    events = { { at = seconds, call = "FadeAnimation." .. event } },
  }
end

return prefab(function(o)
  return {
    ui.canvas "Canvas" {
      order = o.order,
      ui.veil "Cover" {
        active = false, color = ui.theme.clear,
        -- Wide enough for the corners of the widest screen.
        ui.image "Disc" { size = 4400, radius = 2200, color = ui.theme.ink, outline = 60, outlineColor = ui.theme.violet },
        ui.heading "Label" { color = ui.theme.paper, fontSize = 96, size = { 1400, 160 }, CanvasGroup {} },
      },
    },
    Animator {
      unscaledTime = true,
      { name = "Idle" },
      { name = "FadeOut", clip = clip(o.seconds, 0, 1, "InQuad", "FadeOutFinished") },
      { name = "FadeIn", clip = clip(o.seconds, 1, 0, "OutQuad", "FadeInFinished") },
    },
    FadeAnimation { animator = ref ".", label = ref "Label", onFadeOutFinished = o.on_covered, onFadeInFinished = o.on_uncovered },
  }
end)
