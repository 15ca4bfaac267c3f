#pragma once

#include <string_view>

#include "engine/dialogue/dialogue_system.h"

namespace Scripts {

/// The player has tried what a tutorial quest asks for first. Does nothing unless the quest is active.
inline void AdvanceTutorial(std::string_view quest) {
  using Engine::QuestState;
  auto& dialogue = Engine::DialogueSystem::Get();
  if (dialogue.Quests().State(quest) != QuestState::Active) return;
  dialogue.Quests().SetEntryState(quest, 1, QuestState::Success);
  dialogue.Quests().SetEntryState(quest, 2, QuestState::Active);
  dialogue.UpdateTracker();
}

}  // namespace Scripts
