/*
 * Each time the bubble is enabled, reads the "NodeColor" field of the current conversant and
 * writes the parsed colour to the listed images.
 */
#include "game/npc/dialogue_bubble_color.h"

#include "engine/dialogue/dialogue_system.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"

namespace Scripts::DialogueSystem {

ENGINE_TYPE(DialogueBubbleColor);

void DialogueBubbleColor::Describe(Type<DialogueBubbleColor>& type) {
  type.Field("images", &DialogueBubbleColor::images);
}

void DialogueBubbleColor::OnEnable() {
  const Actor* actor = Engine::DialogueSystem::Get().ConversantActor();
  const std::string* field = actor ? actor->FindField("NodeColor") : nullptr;
  const std::optional<Color> color = field ? Color::Parse(*field) : std::nullopt;
  // Without an actor, the field or a text that parses, the images keep their present colour.
  if (!color) return;
  for (const auto& image : images) image->color = *color;
}

}  // namespace Scripts::DialogueSystem
