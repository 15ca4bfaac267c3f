/*
 * Exposes the painted points, the brush settings and the painting state by name, and does no work
 * at run time. GrassComputeScript refuses to start without a reference to a painter, yet takes its
 * points from the mesh renderer on its own object, not from the lists here.
 */
#include "game/world/grass_painter.h"

#include "engine/geometry/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"

namespace Scripts {

ENGINE_TYPE(GrassPainter);

// The strings are independent of the members. Renaming a member in C++ leaves its registered name
// as it was, while changing a string, even the spelling of "indicies", breaks lookups by the old
// name. A new member stays out of reach by name until it is added here.
void GrassPainter::Describe(Type<GrassPainter>& type) {
  type.Field("mesh", &GrassPainter::mesh)
      .Field("filter", &GrassPainter::filter)
      .Field("grassLimit", &GrassPainter::grassLimit)
      .Field("toolbarInt", &GrassPainter::toolbarInt)
      .Field("toolbarIntEdit", &GrassPainter::toolbarIntEdit)
      .Field("positions", &GrassPainter::positions)
      .Field("colors", &GrassPainter::colors)
      .Field("indicies", &GrassPainter::indicies)
      .Field("normals", &GrassPainter::normals)
      .Field("length", &GrassPainter::length)
      .Field("indi", &GrassPainter::indi)
      .Field("i", &GrassPainter::i)
      .Field("hitMask", &GrassPainter::hitMask)
      .Field("paintMask", &GrassPainter::paintMask)
      .Field("brushSize", &GrassPainter::brushSize)
      .Field("brushFalloffSize", &GrassPainter::brushFalloffSize)
      .Field("Flow", &GrassPainter::Flow)
      .Field("density", &GrassPainter::density)
      .Field("normalLimit", &GrassPainter::normalLimit)
      .Field("sizeWidth", &GrassPainter::sizeWidth)
      .Field("sizeLength", &GrassPainter::sizeLength)
      .Field("reprojectOffset", &GrassPainter::reprojectOffset)
      .Field("rangeR", &GrassPainter::rangeR)
      .Field("rangeG", &GrassPainter::rangeG)
      .Field("rangeB", &GrassPainter::rangeB)
      .Field("AdjustedColor", &GrassPainter::AdjustedColor)
      .Field("hitPosGizmo", &GrassPainter::hitPosGizmo)
      .Field("mousePos", &GrassPainter::mousePos)
      .Field("hitPos", &GrassPainter::hitPos)
      .Field("hitNormal", &GrassPainter::hitNormal)
      .Field("flowTimer", &GrassPainter::flowTimer)
      .Field("lastPosition", &GrassPainter::lastPosition);
}

}  // namespace Scripts
