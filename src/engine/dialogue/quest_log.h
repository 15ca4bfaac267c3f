#pragma once

#include <string>
#include <vector>

#include "engine/dialogue/translations.h"
#include "engine/scene/event.h"

namespace Engine {

enum class QuestState { Unassigned, Active, Success, Failure };

struct Quest {
  static void Describe(Type<Quest>& type);

  std::string name;
  Translations title;
  std::vector<Translations> entries;  ///< Its steps. Like the title they may hold values in braces.
};

/// The state of every quest and of its entries, which count from 1.
/// What it doesn't know reads as unassigned, and can't be set: that throws.
class QuestLog {
 public:
  /// Throws when the name is taken. The quest must outlive the log.
  void Add(const Quest& quest);
  const Quest* Find(std::string_view name) const;
  /// In the order they were added.
  std::vector<std::string> Names() const;

  QuestState State(std::string_view quest) const { return EntryState(quest, 0); }
  void SetState(std::string_view quest, QuestState state) { SetEntryState(quest, 0, state); }
  /// Entry 0 is the quest itself.
  QuestState EntryState(std::string_view quest, int entry) const;
  void SetEntryState(std::string_view quest, int entry, QuestState state);

  /// Makes the quest and its first entry active.
  void Start(std::string_view quest);
  /// Makes an entry a success and the next one, if it was unassigned, active.
  void CompleteEntry(std::string_view quest, int entry);
  /// Makes everything unassigned, without announcing it.
  void Reset();

  /// The quest, the entry and its new state.
  Event<const std::string&, int, QuestState> changed;

 private:
  struct Progress {
    const Quest* quest;
    std::vector<QuestState> states;
  };

  size_t IndexOf(std::string_view name) const;

  std::vector<Progress> quests_;
};

}  // namespace Engine
