/*
 * Registers the message list as an asset type and describes its field to the engine.
 */
#include "game/npc/monday_motivation.h"

#include "engine/scene/type.h"

namespace Scripts::DialogueSystem {

ENGINE_TYPE(MondayMotivationSO);

void MondayMotivationSO::Describe(Type<MondayMotivationSO>& type) {
  type.Field("messages", &MondayMotivationSO::messages);
}

}  // namespace Scripts::DialogueSystem
