#pragma once

#include "engine/dialogue/quest_tracker_panel.h"
#include "game/core/script.h"

namespace Scripts::Quests {

/// The HUD's list of quests, which gives a punch when it changes.
class QuestTracker : public QuestTrackerPanel {
 public:
  static void Describe(Type<QuestTracker>& type);

  void UpdateTracker() override;

  Ref<Transform> punchScaleTransform;
  float extraScale = 1;
  float duration = 1;  ///< Seconds.
  int vibrato = 10;
  float elasticity = 1;

 private:
  void OnCreate() override;
};

}  // namespace Scripts::Quests
