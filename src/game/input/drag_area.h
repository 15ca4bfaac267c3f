#pragma once

#include "engine/ui/handlers.h"
#include "game/core/script.h"

namespace Scripts::Mobile {

/// Reports how far the first finger on it has moved in each frame.
class DragArea : public Component, public PointerHandler {
 public:
  static void Describe(Type<DragArea>& type);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerMove(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  Event<Vec2> onMove;
  Event<> onPointerDown, onPointerUp;
  float sensitivity = 1;  ///< What a drag across the whole screen's width adds up to.

 private:
  void OnFrame() override;
  void OnDisable() override { Release(); }
  void Release();

  bool pointerDown_ = false;
  Vec2 currentPosition_{0}, oldPosition_{0};
  int pointerId_ = 0;
};

}  // namespace Scripts::Mobile
