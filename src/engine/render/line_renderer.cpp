/*
 * Turns a chain of points into a flat ribbon facing the camera, rebuilt at every Submit because
 * its sides depend on the view. WorldPoint supplies the points, and Submit lays a quad between
 * neighbours and queues the batch. With fewer than two points, or an object missing from
 * `through`, nothing is drawn.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr float kThinnestPixels = 2;

}  // namespace

ENGINE_TYPE(LineRenderer);

void LineRenderer::Describe(Type<LineRenderer>& type) {
  type.Field("points", &LineRenderer::points)
      .Field("through", &LineRenderer::through)
      .Field("worldSpace", &LineRenderer::worldSpace)
      .Field("loop", &LineRenderer::loop)
      .Field("width", &LineRenderer::width)
      .Field("color", &LineRenderer::color)
      .Field("material", &LineRenderer::material);
}

Vec3 LineRenderer::WorldPoint(size_t index) const {
  if (!through.empty()) return through.at(index)->Position();
  return worldSpace ? points.at(index) : GetTransform().PointToWorld(points.at(index));
}

void LineRenderer::Submit(RenderQueue& queue) {
  const size_t count = through.empty() ? points.size() : through.size();
  if (count < 2 || std::ranges::any_of(through, std::logical_not())) return;
  const bool ownLook = material && material->GetShader().name == "line";
  const BatchState state{ownLook ? material.get() : &World::Current().Get<Renderer>().PlainMaterial("line")};
  const Color tone = material && !ownLook ? color * material->MainColor() : color;
  // Of 4 points, index 4 is point 0 in a loop and point 3 otherwise.
  const auto pointAt = [&](size_t i) { return WorldPoint(loop ? i % count : std::min(i, count - 1)); };

  batch_.Clear();
  BatchVertex lastLeft, lastRight;
  float travelled = 0;
  // A loop takes one more step to close itself: 4 points give 4 quads, or 3 when open.
  for (size_t i = 0; i < count + (loop ? 1 : 0); ++i) {
    const Vec3 point = pointAt(i), before = pointAt(i > 0 ? i - 1 : loop ? count - 1 : 0);
    const Vec3 toEye = queue.view.position - point;
    // At 50 pixels per unit the least width is 2 / 50 = 0.04, so a cord 0.01 wide is drawn 0.04
    // wide.
    const float shown = std::max(width, kThinnestPixels / queue.view.PixelsPerUnit(glm::length(toEye)));
    // The cross product is at right angles to both the cord's run and the line to the eye.
    const Vec3 side = Normalized(glm::cross(pointAt(i + 1) - before, toEye)) * (shown / 2);
    travelled += glm::distance(before, point);
    const BatchVertex left{point - side, {travelled, -1}, tone}, right{point + side, {travelled, 1}, tone};
    if (i > 0) batch_.AddQuad({lastLeft, left, right, lastRight}, state);
    lastLeft = left;
    lastRight = right;
  }
  queue.AddBatch(batch_, Mat4(1), (WorldPoint(0) + WorldPoint(count - 1)) / 2.f);
}

}  // namespace Engine
