-- Each file here gives the rewards of one scene, by the name of their quest.
return {
  ["Workshop/Bell"] = QuestRewardSO {
    rewardNameEnglish = "a shiny pebble", rewardNameGerman = "einen glänzenden Kiesel",
    questReward = object "Pebble" { MeshRenderer { mesh = RockMesh { color = "#8fd3f0" } } },
  },
}
