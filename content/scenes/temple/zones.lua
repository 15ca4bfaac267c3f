-- Where the music and the light change. Each zone speaks when it is entered, so none may touch another.
local land = import "scenes/temple/land"
local air, FLOOR = land.environment.air, land.centre.y

local function light(name, shade, bounce)
  local function fade(member, to) return { target = ref "Sun", member = "Environment." .. member, to = to, duration = 1.2 } end
  return object(name) { FeedbackPlayer { fade("shadeColor", shade), fade("bounceColor", bounce) } }
end

local function zone(name, at, size, area, indoors)
  return object(name) {
    at = at, layer = "Trigger", BoxCollider { size = size, isTrigger = true },
    TriggerListener { onEnter = {
      call("MusicController.SetLevel2Area", area), call("MusicController.SetTempleParameter", indoors and 1 or 0),
      call(ref(indoors and "Firelight" or "Twilight"), "FeedbackPlayer.Play"),
    } },
  }
end

return {
  light("Twilight", air.shadeColor, air.bounceColor), light("Firelight", "#f6e0d8", "#b890b4"),
  object "Zones" {
    zone("Shore Zone", { 0, 20, -152 }, { 300, 60, 100 }, 0),
    zone("Court Zone", { 0, 20, -63.5 }, { 300, 60, 65 }, 1),
    zone("Nave Zone", { 0, FLOOR + 11, 45 }, { 44, 24, 138 }, 1, true),
    zone("West Vault Zone", { -48, FLOOR + 11, 44 }, { 44, 24, 44 }, 1, true),
    zone("East Vault Zone", { 48, FLOOR + 11, 44 }, { 44, 24, 44 }, 1, true),
    zone("Summit Zone", { 0, FLOOR + 80, 44 }, { 80, 70, 80 }, 2),
  },
}
