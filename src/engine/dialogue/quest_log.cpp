/*
 * Keeps a list of states for each quest, with the quest itself at index 0 and its entries from 1,
 * so quests and entries share the same reads and writes. Start and CompleteEntry build on
 * SetEntryState, which announces real changes through `changed`; Reset bypasses it.
 */
#include "engine/dialogue/quest_log.h"

#include "engine/base/error.h"
#include "engine/scene/type.h"

namespace Engine {

void Quest::Describe(Type<Quest>& type) {
  type.Field("name", &Quest::name).Field("title", &Quest::title).Field("entries", &Quest::entries);
}

void QuestLog::Add(const Quest& quest) {
  if (Find(quest.name)) throw Error("there are two quests \"{}\"", quest.name);
  // A quest with three entries gets four states. They start value-initialized, which is Unassigned
  // as long as that stays the first enumerator.
  quests_.push_back({&quest, std::vector<QuestState>(quest.entries.size() + 1)});
}

const Quest* QuestLog::Find(std::string_view name) const {
  const size_t index = IndexOf(name);
  return index < quests_.size() ? quests_[index].quest : nullptr;
}

std::vector<std::string> QuestLog::Names() const {
  std::vector<std::string> names;
  names.reserve(quests_.size());
  for (const Progress& progress : quests_) names.push_back(progress.quest->name);
  return names;
}

QuestState QuestLog::EntryState(std::string_view quest, int entry) const {
  const size_t index = IndexOf(quest);
  const bool known = index < quests_.size() && entry >= 0 && entry < std::ssize(quests_[index].states);
  return known ? quests_[index].states[static_cast<size_t>(entry)] : QuestState::Unassigned;
}

void QuestLog::SetEntryState(std::string_view quest, int entry, QuestState state) {
  const size_t index = IndexOf(quest);
  if (index == quests_.size()) throw Error("there is no quest \"{}\"", quest);
  Progress& progress = quests_[index];
  if (entry < 0 || entry >= std::ssize(progress.states)) throw Error("\"{}\" has no entry {}", quest, entry);
  // The new state is stored before the event, so a handler that reads the log sees it. Setting the
  // same state again announces nothing.
  if (std::exchange(progress.states[static_cast<size_t>(entry)], state) != state) {
    changed.Raise(progress.quest->name, entry, state);
  }
}

void QuestLog::Start(std::string_view quest) {
  // The quest goes first, so its announcement precedes that of its entry. An unknown name throws
  // here, before Find is dereferenced below.
  SetState(quest, QuestState::Active);
  if (!Find(quest)->entries.empty()) SetEntryState(quest, 1, QuestState::Active);
}

void QuestLog::CompleteEntry(std::string_view quest, int entry) {
  SetEntryState(quest, entry, QuestState::Success);
  // Of three entries, completing 1 activates 2 unless 2 has already left Unassigned. Completing 3
  // activates nothing, and the quest's own state is left to the caller.
  if (entry < std::ssize(Find(quest)->entries) && EntryState(quest, entry + 1) == QuestState::Unassigned) {
    SetEntryState(quest, entry + 1, QuestState::Active);
  }
}

void QuestLog::Reset() {
  for (Progress& progress : quests_) std::ranges::fill(progress.states, QuestState::Unassigned);
}

// Gives quests_.size() for an unknown name, which callers must test before indexing.
size_t QuestLog::IndexOf(std::string_view name) const {
  const auto found = std::ranges::find_if(quests_, [&](const Progress& p) { return p.quest->name == name; });
  return static_cast<size_t>(found - quests_.begin());
}

}  // namespace Engine
