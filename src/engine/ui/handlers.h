// What a component derives from, besides `Component`, to hear from the event system.
#pragma once

#include "engine/base/math.h"

namespace Engine {

/// Positions are pixels from the bottom left of the screen.
struct PointerEvent {
  int pointerId = -1;  ///< -1 is the mouse; fingers count from 0.
  Vec2 position{0};
  Vec2 delta{0};
  Vec2 pressPosition{0};

  bool IsMouse() const { return pointerId < 0; }
};

enum class NavigationDirection { Left, Up, Right, Down };

/// Told for the object under a pointer and for all its ancestors.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~HoverHandler() = default;
};

/// A press goes to the nearest object at or above the hit that has one, and stays with it until its release.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerMove(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After a release over the object that was pressed.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

/// Gets the wheel, and takes over a press below it once that is dragged up or down.
class ScrollHandler {
 public:
  virtual void OnWheel(float notches) = 0;
  virtual void OnDrag(const PointerEvent&) = 0;
  virtual void OnDragEnd() = 0;

 protected:
  ~ScrollHandler() = default;
};

/// Told for the selected object.
class SelectionHandler {
 public:
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual void OnNavigate(NavigationDirection) {}
  virtual void OnSubmit() {}
  virtual void OnCancel() {}

 protected:
  ~SelectionHandler() = default;
};

}  // namespace Engine
