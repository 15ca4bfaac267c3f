/*
 * Registers the component and exposes its four events by name, so that they can be reached through
 * the type description.
 */
#include "engine/ui/event_trigger.h"

#include "engine/scene/type.h"

namespace Engine {

ENGINE_TYPE(EventTrigger);

void EventTrigger::Describe(Type<EventTrigger>& type) {
  type.Field("onPointerEnter", &EventTrigger::onPointerEnter)
      .Field("onPointerExit", &EventTrigger::onPointerExit)
      .Field("onSelect", &EventTrigger::onSelect)
      .Field("onDeselect", &EventTrigger::onDeselect);
}

}  // namespace Engine
