/*
 * Adds a punch of the scale to the quest panel's updates, then lets the base class do its own
 * work.
 */
#include "game/npc/quest_tracker.h"

#include "engine/animation/tweens.h"
#include "engine/scene/type.h"

namespace Scripts::Quests {

ENGINE_TYPE(QuestTracker);

void QuestTracker::Describe(Type<QuestTracker>& type) {
  type.Inherit<QuestTrackerPanel>()
      .Field("punchScaleTransform", &QuestTracker::punchScaleTransform)
      .Field("extraScale", &QuestTracker::extraScale)
      .Field("duration", &QuestTracker::duration)
      .Field("vibrato", &QuestTracker::vibrato)
      .Field("elasticity", &QuestTracker::elasticity);
}

void QuestTracker::OnCreate() {
  QuestTrackerPanel::OnCreate();
  punchScaleTransform->SetLocalScale(Vec3(1));
}

void QuestTracker::UpdateTracker() {
  // While a refresh is pending or the transform is still being tweened, no new punch starts, so a
  // burst of updates doesn't stack them. The base update runs in either case.
  if (!IsRefreshPending() && !Tweens::IsTweening(punchScaleTransform)) {
    punchScaleTransform->SetLocalScale(Vec3(1));
    Tweens::PunchScale(*punchScaleTransform, Vec3(extraScale), duration, vibrato, elasticity);
  }
  QuestTrackerPanel::UpdateTracker();
}

}  // namespace Scripts::Quests
