/*
 * Watches a sphere while a quest is active and raises one event when enough colliders are inside,
 * another when there are too few again. While the quest isn't active nothing is counted, and the
 * last state is kept.
 */
#include "game/web/web_joint_trigger.h"

#include "engine/dialogue/dialogue_system.h"
#include "engine/physics/physics.h"
#include "engine/scene/type.h"

namespace Scripts::Quests {

ENGINE_TYPE(WebJointTrigger);

void WebJointTrigger::Describe(Type<WebJointTrigger>& type) {
  type.Field("layerMask", &WebJointTrigger::layerMask)
      .Field("webJointsNeeded", &WebJointTrigger::webJointsNeeded)
      .Field("onIncrement", &WebJointTrigger::onIncrement)
      .Field("onDecrement", &WebJointTrigger::onDecrement)
      .Property("isCovered", &WebJointTrigger::isCovered_);
}

void WebJointTrigger::OnFrame() {
  constexpr int kMostCounted = 10;
  if (Engine::DialogueSystem::Get().Quests().State("Demo0.3/Level2/ProtectGems") != QuestState::Active)
    return;
  // The scale is the diameter: an x scale of 4 gives a radius of 2.
  const auto inside =
      Physics::OverlapSphere(GetTransform().Position(), GetTransform().LocalScale().x / 2, layerMask);
  const bool covered = std::min(static_cast<int>(inside.size()), kMostCounted) >= webJointsNeeded;
  // Stores the new state and compares it with the old, so an event comes on a change and not on
  // each frame.
  if (std::exchange(isCovered_, covered) != covered) (covered ? onIncrement : onDecrement).Raise();
}

}  // namespace Scripts::Quests
