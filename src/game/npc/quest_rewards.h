#pragma once

#include "game/core/script.h"
#include "game/core/serialized_dictionary.h"

namespace Scripts::Quests {

class QuestRewardSO : public Asset {
 public:
  static void Describe(Type<QuestRewardSO>& type);

  std::string rewardNameEnglish;
  std::string rewardNameGerman;
  Ref<SceneObject> questReward;  ///< The template of its picture.
};

/// By the quest's exact name.
using QuestRewardDictionary = Utils::SerializedDictionary<std::string, std::shared_ptr<QuestRewardSO>>;

class QuestRewardDictionarySO : public Asset {
 public:
  static void Describe(Type<QuestRewardDictionarySO>& type);

  /// Null for a quest without a reward.
  const QuestRewardSO* Find(const std::string& questName) const {
    return dict.contains(questName) ? dict.at(questName).get() : nullptr;
  }

  QuestRewardDictionary dict;
};

}  // namespace Scripts::Quests
