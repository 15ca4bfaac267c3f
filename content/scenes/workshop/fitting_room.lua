-- A spider on a stump who, at F8, tries on one outfit after another.
local spider, nature = import "prefabs/spider", import "prefabs/nature"

local function dress(operation) return call(ref "Mannequin", "SpiderCustomization." .. operation) end

return object "FittingRoom" {
  at = { -14, 0, -72 },
  nature.stump "Catwalk" { height = 4, scale = 0.5 },
  spider.walker "Mannequin" { at = { 0, 2, 0 }, outfit = { body = "lilac", leg = "violet", hat = "Sun hat" } },
  CustomizationCutscene { director = ref ".", customizationCutsceneInputAction = "Capture/CustomizationCutscene" },
  Timeline {
    signals = each(12, function(beat) return { at = beat * 0.5, dress "NextHat", dress "NextBodyColor", dress "NextLegColor" } end),
  },
}
