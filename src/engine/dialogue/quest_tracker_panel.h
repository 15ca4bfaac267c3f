#pragma once

#include <vector>

#include "engine/dialogue/dialogue_system.h"
#include "engine/scene/component.h"

namespace Engine {

/// Lists quests with their entries. Its templates are inactive objects with a `Text` on or below them;
/// their copies go beside them.
class QuestTrackerPanel : public Component {
 public:
  static void Describe(Type<QuestTrackerPanel>& type);

  /// Has the list rebuilt later in this frame. Called whenever the tracked quests change or, if the panel is
  /// hidden then, when it is next shown.
  virtual void UpdateTracker() { refreshPending_ = true; }
  bool IsRefreshPending() const { return refreshPending_; }
  /// What the list shows, from the top.
  std::vector<std::string> Lines() const;

  std::vector<QuestState> states = {QuestState::Active};  ///< Which quests it lists, in this order.
  Ref<SceneObject> titleTemplate;
  Ref<SceneObject> activeEntryTemplate;
  Ref<SceneObject> finishedEntryTemplate;  ///< Optional. It also serves for all entries of a finished quest.
  Ref<SceneObject> shownWithQuests;        ///< Optional, like the next.
  Ref<SceneObject> shownWithoutQuests;
  /// 0 for no limit. With one, the quest that changed last comes first, and as many others as fit whole.
  int maxLines = 0;
  Ref<SceneObject> moreTemplate;  ///< Optional: a last line, such as "+2", for the quests left out.

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnLateFrame() override;

 private:
  std::vector<QuestSummary> QuestsInOrder();
  void AddQuest(const QuestSummary& quest);
  void AddLine(const SceneObject* lineTemplate, const std::string& text);

  std::vector<Ref<SceneObject>> lines_;
  std::vector<QuestSummary> quests_;  ///< As they were at the last refresh.
  bool refreshPending_ = true;
  bool missedUpdate_ = false;
};

}  // namespace Engine
