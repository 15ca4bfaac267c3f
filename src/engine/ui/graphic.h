#pragma once

#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/scene/component.h"

namespace Engine {

class Painter;

/// Something that is drawn in its object's rectangle, while it is enabled.
class Graphic : public Component {
 public:
  static void Describe(Type<Graphic>& type);

  virtual void Paint(Painter& painter, const Rect& rect) = 0;
  /// For a point in its object's space.
  virtual bool IsHit(const Rect& rect, Vec2 point) const { return rect.Contains(point); }

  Color color;
  Color tint;                  ///< Multiplies `color`. A control sets it to show its state.
  bool raycastTarget = false;  ///< Whether pointers hit it.
};

}  // namespace Engine
