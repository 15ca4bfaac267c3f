#pragma once

#include <vector>

#include "engine/dialogue/quest_log.h"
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

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnLateFrame() override;

 private:
  void AddLine(const SceneObject* lineTemplate, const std::string& text);

  std::vector<Ref<SceneObject>> lines_;
  bool refreshPending_ = true;
  bool missedUpdate_ = false;
};

}  // namespace Engine
