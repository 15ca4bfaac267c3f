-- A level's one race: wreaths to swing through without touching down. `RaceController.ActivateRace` opens it.
--
--   race "Race" { respawn = { 0, 20, -8 }, rings = { { 0, 24, 0 }, { 0, 18, 30 }, { 12, 20, 60 } } }
local treasures, palette = import "models/treasures", import "models/palette"
local effects, ui = import "prefabs/effects", import "prefabs/ui"

local function place(p) return p.x and p or vec(p[1], p[2], p[3]) end
local function bearing(from, to) return math.deg(math.atan(to.x - from.x, to.z - from.z)) end

local function ring(index, at, heading, radius, color, leeway)
  return object("Ring" .. index) {
    at = at, rotation = heading, layer = "Trigger",
    SphereCollider { radius = radius + leeway, isTrigger = true },
    TriggerListener { onEnter = effects.fire("Burst" .. index) }, -- Before the checkpoint, which hides all this.
    RaceCheckpoint {},
    FeedbackPlayer { playOnEnable = true, { target = ref "Wreath", member = "localScale", from = 0.2, to = 1, duration = 0.45, ease = "OutBack" } },
    object "Wreath" {
      MeshRenderer { mesh = treasures.wreath(radius, color), castShadows = false },
      ConstantRotation { axis = "Z", rotationType = "Local", speed = 25, updateMode = "Frame" },
    },
    object "Glitter" { rotation = { 90, 0, 0 }, effects.twinkle(color, { radius, 0, radius }, { shape = "Ring", rate = 9, size = { 0.7, 1.4 } }) },
  }
end

local function burst(index, at, heading, radius, color)
  return object("Burst" .. index) {
    at = at, rotation = { 90, heading, 0 },
    effects.stars(color, { shape = "Ring", extent = { radius, 0, radius }, burst = 36, size = { 1, 1.9 } }),
  }
end

local clock = ui.canvas "RaceCanvas" {
  ui.card "Clock" {
    active = false, anchor = "top", pos = { 0, -32 }, size = { 310, 96 }, radius = 48, outline = 4, ui.pop_in(),
    ui.badge "Watch" { anchor = "left", pos = { 12, 0 }, sprite = "timer", color = ui.theme.berry, size = 72 },
    ui.label "Time" { raw = "00.0", fontSize = 56, margin = { 90, 0, 20, 0 }, align = "center" },
  },
}

local function calls(given) return given and given.member and { given } or given end

return prefab(function(o)
  local points, radius = each(o.rings, place), o.radius or 5
  local respawn = place(o.respawn)
  local function along(make)
    return each(points, function(at, i)
      local heading = bearing(points[i - 1] or respawn, points[i + 1] or at)
      return make(i, at, heading, radius, i == 1 and palette.teal or o.color or palette.pink, o.leeway or 0)
    end)
  end
  local function show_clock(shown) return call(ref "Clock", "SetActive", shown) end
  return {
    RaceController {
      raceCheckpointContainer = ref "Rings", raceRespawnPoint = ref "Respawn", raceTimerText = ref "Time",
      onRaceStarted = merge({ show_clock(true), call("MusicController.PlaySoundNoReturn", "event:/game/general/race_start") }, calls(o.on_start)),
      onRaceCancelled = merge({ show_clock(false) }, calls(o.on_cancel)),
      onRaceFinished = merge({ show_clock(false) }, calls(o.on_finish)),
    },
    o.open and Timeline { playOnStart = true, signals = { { at = 0.01, call(ref ".", "RaceController.ActivateRace") } } },
    object "Rings" { along(ring) },
    along(burst),
    object "Respawn" { at = respawn, rotation = bearing(respawn, points[1]) },
    clock,
  }
end)
