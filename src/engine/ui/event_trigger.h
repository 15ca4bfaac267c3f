#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/handlers.h"

namespace Engine {

/// Turns the hovering and the selection of its object into events.
class EventTrigger : public Component, public HoverHandler, public SelectionHandler {
 public:
  static void Describe(Type<EventTrigger>& type);

  void OnPointerEnter(const PointerEvent&) override { onPointerEnter.Raise(); }
  void OnPointerExit(const PointerEvent&) override { onPointerExit.Raise(); }
  void OnSelect() override { onSelect.Raise(); }
  void OnDeselect() override { onDeselect.Raise(); }

  Event<> onPointerEnter, onPointerExit, onSelect, onDeselect;
};

}  // namespace Engine
