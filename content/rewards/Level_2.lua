local temple, treasures, palette = import "models/temple", import "models/treasures", import "models/palette"
local quests = import "scenes/temple/quests"

local function reward(english, german, mesh)
  return QuestRewardSO {
    rewardNameEnglish = english, rewardNameGerman = german,
    questReward = object "Reward" { MeshRenderer { mesh = mesh, material = Material { gloss = 0.35 } } },
  }
end

local key = MergedMesh {
  rotation = { 0, 0, -35 }, color = temple.GOLD, glow = 0.3,
  TorusMesh { radius = 0.6, thickness = 0.2, rotation = { 90, 0, 0 }, at = { 0, 1.1, 0 } },
  CapsuleMesh { radius = 0.18, height = 2.3, at = { 0, -0.5, 0 } },
  MergedMesh(each({ -1.35, -0.85 }, function(y) return BoxMesh { size = { 0.7, 0.28, 0.22 }, round = 0.08, at = { 0.35, y, 0 } } end)),
}

return {
  [quests.GATE] = reward("a key that fits nothing", "einen Schlüssel ohne Schloss", key),
  [quests.STARS] = reward("a star named after you", "einen Stern mit deinem Namen", treasures.star(palette.yellow)),
  [quests.GEMS] = reward("a gem of your own", "einen eigenen Edelstein", treasures.gem "#ff7fb0"),
  [quests.BEACON] = reward("the Order of the Golden Web", "den Orden vom Goldenen Netz", temple.web(1.4, 0.06)),
}
