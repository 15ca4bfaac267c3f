local palette, stones, seaside, treasures = import "models/palette", import "models/stones", import "models/seaside", import "models/treasures"

local function reward(english, german, mesh, rotation)
  return QuestRewardSO {
    rewardNameEnglish = english, rewardNameGerman = german,
    questReward = object "Reward" { object "Model" { rotation = rotation, MeshRenderer { mesh = mesh } } },
  }
end

return {
  ["Beach/Legs"] = reward("a lucky starfish", "einen Glücks-Seestern", stones.starfish("#ff7a5c").mesh, { -70, 0, 0 }),
  ["Beach/Silk"] = reward("a conch that hums", "eine summende Muschel", stones.conch(palette.orange).mesh, { -50, 90, 0 }),
  ["Demo0.3/Tutorial/Customization"] = reward("Marina's best button", "Marinas schönsten Knopf", treasures.button(palette.teal)),
  ["Demo0.3/Tutorial/Emote"] = reward("a life ring", "einen Rettungsring", seaside.life_ring().mesh, { -70, 0, 0 }),
  ["Beach/Voyage"] = reward("a toy sailing boat", "ein kleines Segelboot", seaside.boat().mesh, { 0, 70, 0 }),
}
