/*
 * Registers the colour, the pointer flag and the tint that components drawn on screen inherit.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/type.h"

namespace Engine {

ENGINE_TYPE(Graphic);

void Graphic::Describe(Type<Graphic>& type) {
  type.Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Property("Tint", &Graphic::tint);
}

}  // namespace Engine
