/*
 * Lists quests as copies of template objects and rebuilds the whole list when something changes.
 * UpdateTracker just sets a flag, and OnLateFrame does the work, so several updates before it cost
 * one rebuild. `quests_` holds the result of the last rebuild, by which the next one tells changed
 * quests from unchanged ones.
 */
#include "engine/dialogue/quest_tracker_panel.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

// Search::All matters because AddLine sets the text while the copy is still inactive.
Text& LabelOf(const SceneObject& line) { return *Ref<Text>(line.GetInChildren<Text>(Search::All)); }

}  // namespace

ENGINE_TYPE(QuestTrackerPanel);

void QuestTrackerPanel::Describe(Type<QuestTrackerPanel>& type) {
  type.Field("states", &QuestTrackerPanel::states)
      .Field("titleTemplate", &QuestTrackerPanel::titleTemplate)
      .Field("activeEntryTemplate", &QuestTrackerPanel::activeEntryTemplate)
      .Field("finishedEntryTemplate", &QuestTrackerPanel::finishedEntryTemplate)
      .Field("shownWithQuests", &QuestTrackerPanel::shownWithQuests)
      .Field("shownWithoutQuests", &QuestTrackerPanel::shownWithoutQuests)
      .Field("maxLines", &QuestTrackerPanel::maxLines)
      .Field("moreTemplate", &QuestTrackerPanel::moreTemplate)
      .Property("Lines", &QuestTrackerPanel::Lines)
      .Operation("UpdateTracker", &QuestTrackerPanel::UpdateTracker);
}

std::vector<std::string> QuestTrackerPanel::Lines() const {
  std::vector<std::string> texts;
  texts.reserve(lines_.size());
  for (const auto& line : lines_) texts.push_back(LabelOf(*line).GetText());
  return texts;
}

void QuestTrackerPanel::OnCreate() {
  // Subscribed on creation and not in OnEnable, so that a hidden panel also hears of updates. It
  // notes them in `missedUpdate_`, and OnEnable makes up for them.
  DialogueSystem::Get().trackerUpdated.Add(this, [this] {
    missedUpdate_ = !IsRunning();
    if (IsRunning()) UpdateTracker();
  });
}

void QuestTrackerPanel::OnEnable() {
  if (std::exchange(missedUpdate_, false)) UpdateTracker();
}

void QuestTrackerPanel::OnLateFrame() {
  if (!std::exchange(refreshPending_, false)) return;
  // `lines_` must be empty from here on, since the loop below measures the free space by its size.
  for (SceneObject* line : std::exchange(lines_, {})) DestroyNow(line);
  quests_ = QuestsInOrder();
  int leftOut = 0;
  for (const QuestSummary& quest : quests_) {
    // An entry count below the free space leaves room for the title too. With maxLines 6 and 3
    // lines so far, a quest with 2 entries fits (3 + 2 < 6, six lines with its title), and one
    // with 3 doesn't. The first quest goes in whatever its length, and a short quest may still
    // follow a longer one that was left out.
    if (maxLines == 0 || lines_.empty() || std::ssize(lines_) + std::ssize(quest.entries) < maxLines) {
      AddQuest(quest);
    } else {
      ++leftOut;
    }
  }
  if (leftOut > 0) AddLine(moreTemplate, "+" + std::to_string(leftOut));
  if (shownWithQuests) shownWithQuests->SetActive(!lines_.empty());
  if (shownWithoutQuests) shownWithoutQuests->SetActive(lines_.empty());
}

std::vector<QuestSummary> QuestTrackerPanel::QuestsInOrder() {
  std::vector<QuestSummary> quests;
  for (const QuestState state : states)
    std::ranges::move(DialogueSystem::Get().Summaries(state), std::back_inserter(quests));
  if (maxLines == 0) return quests;
  // A quest without an equal in the last list is new or changed and gets -1; the others keep their
  // old position. If the list was A, B, C and B changed, the keys are 0, -1 and 2, which gives B,
  // A, C. On the first refresh all get -1, and the stable sort keeps the order of `states`.
  std::ranges::stable_sort(quests, {}, [this](const QuestSummary& quest) {
    const auto unchanged = std::ranges::find(quests_, quest);
    return unchanged == quests_.end() ? -1 : unchanged - quests_.begin();
  });
  return quests;
}

void QuestTrackerPanel::AddQuest(const QuestSummary& quest) {
  AddLine(titleTemplate, quest.title);
  for (const QuestSummary::Entry& entry : quest.entries) {
    // Both must be active, so a finished quest shows none of its entries as open. Failed entries
    // get no line at all.
    const bool open = quest.state == QuestState::Active && entry.state == QuestState::Active;
    if (entry.state != QuestState::Failure)
      AddLine(open ? activeEntryTemplate : finishedEntryTemplate, entry.text);
  }
}

void QuestTrackerPanel::AddLine(const SceneObject* lineTemplate, const std::string& text) {
  // This is what makes templates optional: without one, its lines are left out.
  if (!lineTemplate) return;
  SceneObject& line = Instantiate(*lineTemplate, lineTemplate->GetTransform().Parent());
  LabelOf(line).SetText(text);
  line.SetActive(true);
  lines_.emplace_back(line);
}

}  // namespace Engine
