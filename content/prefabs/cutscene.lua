-- A camera flight along `track` that looks at `look` (a point, or a list to sweep along) for `seconds`.
-- With `trigger`, a radius, it starts when the player first comes that near; `Timeline.Play` starts it too.
local ui = import "prefabs/ui"

local function bar(name, anchor) return ui.image(name) { anchor = anchor, size = { 0, 110 }, color = "#1f1733" } end

local function calls(given) return given and given.member and { given } or given end

--- The cutscene has a camera of its own, which stands in for the main one.
local function rolling(on)
  return {
    call(ref "Stage", "SetActive", on), call(ref "MainCamera", "Camera.enabled", not on),
    call(on and "GameController.StartCutscene" or "GameController.EndCutscene"),
    call(ref "Player", "BodyMovement.ResetInput"), -- Or a held stick would walk it on unseen.
  }
end

return prefab(function(o)
  local seconds = o.seconds or 5
  local looks = type(o.look[1]) == "table" and o.look or { o.look, o.look }
  local sweep = each(looks, function(point, i) return { (i - 1) / (#looks - 1) * seconds, point } end)
  return {
    Timeline {
      playOnStart = o.at_start,
      clip = AnimationClip {
        { object = "Cart", member = "DollyCart.position", { 0, 0 }, { seconds, 1 } },
        merge({ object = "Focus", member = "localPosition" }, sweep),
      },
      signals = merge(
        { merge({ at = 0 }, rolling(true), { o.trigger and not o.again and call(ref "Trigger", "SetActive", false) or nil }) },
        o.signals,
        { merge({ at = seconds }, rolling(false), calls(o.on_end)) }),
    },
    object "Track" { Spline { points = o.track } },
    object "Focus" { at = looks[1] },
    object "Stage" {
      active = false,
      object "Cart" {
        DollyCart { track = ref "Track", lookAt = ref "Focus" },
        Camera { fieldOfView = 50, cullingMask = { except = { "UI", "Wardrobe", "Marker" } } },
      },
      ui.canvas "Letterbox" { bar("Top", "fill_top"), bar("Bottom", "fill_bottom") },
    },
    o.trigger and object "Trigger" {
      layer = "Trigger", SphereCollider { radius = o.trigger, isTrigger = true },
      CutsceneTrigger { director = ref "..", dollyCart = ref "Cart" },
    },
  }
end)
