/*
 * Registers two asset types, a single reward and the dictionary that finds rewards by quest name,
 * and describes to the engine the fields that content fills in.
 */
#include "game/npc/quest_rewards.h"

#include "engine/scene/type.h"

namespace Scripts::Quests {

ENGINE_TYPE(QuestRewardSO);
ENGINE_TYPE(QuestRewardDictionarySO);

void QuestRewardSO::Describe(Type<QuestRewardSO>& type) {
  type.Field("rewardNameEnglish", &QuestRewardSO::rewardNameEnglish)
      .Field("rewardNameGerman", &QuestRewardSO::rewardNameGerman)
      .Field("questReward", &QuestRewardSO::questReward);
}

void QuestRewardDictionarySO::Describe(Type<QuestRewardDictionarySO>& type) {
  type.Field("dict", &QuestRewardDictionarySO::dict);
}

}  // namespace Scripts::Quests
