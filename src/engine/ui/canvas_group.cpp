/*
 * Registers the two components with the type system and exposes the group's three fields to it by
 * name.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/type.h"

namespace Engine {

ENGINE_TYPE(CanvasGroup);
ENGINE_TYPE(RectMask);

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace Engine
