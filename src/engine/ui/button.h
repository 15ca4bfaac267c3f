#pragma once

#include "engine/scene/event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Button : public Selectable {
 public:
  static void Describe(Type<Button>& type);

  /// Raises `onClick`, if it runs and is interactable.
  void Click();
  void OnPointerClick(const PointerEvent&) override { Click(); }
  void OnSubmit() override;

  Event<> onClick;
};

}  // namespace Engine
