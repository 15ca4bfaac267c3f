local village = import "models/village"

local function reward(mesh, english, german)
  return QuestRewardSO {
    rewardNameEnglish = english, rewardNameGerman = german, questReward = object "Reward" { MeshRenderer { mesh = mesh } },
  }
end

return {
  ["Meadow/Babies"] = reward(village.sock, "one of eight socks", "eine von acht Socken"),
  ["Meadow/Race"] = reward(village.trophy, "the Honey Cup", "den Honigpokal"),
  ["Meadow/Jam"] = reward(village.jam, "a jar of jam", "ein Glas Marmelade"),
  ["Meadow/Dew"] = reward(village.lemonade, "a dewdrop lemonade", "eine Tautropfenlimonade"),
  ["Meadow/Picnic"] = reward(village.cake, "the whole cake", "den ganzen Kuchen"),
}
