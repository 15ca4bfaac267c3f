-- Step among the toadstools, and the view glides up to a second camera; step out, and it glides back.
local nature = import "prefabs/nature"

local function show_overview(on) return call(ref "OverviewCamera", "SetActive", on) end

return object "FairyRing" {
  at = { -34, 0, -58 },
  each(9, function(i)
    local angle = math.rad(i * 40)
    return nature.small_mushrooms("Toadstools" .. i) { at = { 4.5 * math.sin(angle), 0, 4.5 * math.cos(angle) }, rotation = i * 70, scale = 0.5 }
  end),
  object "Middle" {
    layer = "Trigger", SphereCollider { radius = 3, isTrigger = true },
    TriggerListener { onEnter = show_overview(true), onExit = show_overview(false) },
  },
  object "OverviewCamera" {
    at = { 10, 16, -20 }, active = false,
    VirtualCamera { priority = 15, lookAt = ref "Middle", fieldOfView = 70 },
  },
}
