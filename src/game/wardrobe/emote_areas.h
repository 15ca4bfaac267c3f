// The parts of the screen that answer a finger while an emote wheel is open.
#pragma once

#include "engine/ui/handlers.h"
#include "game/core/script.h"

namespace Scripts::Mobile {

class EmoteCancelArea : public Component, public PointerHandler {
 public:
  static void Describe(Type<EmoteCancelArea>& type);

  Event<> onPointerDown;

 private:
  void OnPointerDown(const PointerEvent&) override { onPointerDown.Raise(); }
};

/// Hands a press to the wheel above it.
class EmoteSelectionArea : public Component, public PointerHandler {
 private:
  void OnPointerDown(const PointerEvent& event) override;
};

}  // namespace Scripts::Mobile
