/*
 * Stretches a line and a capsule between two ends on every physics step, then lets a gate's height
 * follow the distance between them. Rope's step stores the ends' local positions, which GetLength
 * measures and WoodenGate reads in its own step.
 */
#include "game/world/rope.h"

#include "engine/physics/colliders.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/type.h"

namespace Scripts::Puzzles {

ENGINE_TYPE(Rope);
ENGINE_TYPE(WoodenGate);

void Rope::Describe(Type<Rope>& type) {
  type.Field("lineRenderer", &Rope::lineRenderer)
      .Field("ropeStart", &Rope::ropeStart)
      .Field("ropeEnd", &Rope::ropeEnd)
      .Field("ropeCollider", &Rope::ropeCollider)
      .Operation("GetLength", &Rope::GetLength);
}

void Rope::OnPhysicsStep() {
  positions_ = {ropeStart->LocalPosition(), ropeEnd->LocalPosition()};
  lineRenderer->points.assign(positions_.begin(), positions_.end());

  // Unlike GetLength, this span is in world units; it gives the collider both its direction and
  // its height.
  const Vec3 span = ropeStart->Position() - ropeEnd->Position();
  Transform& place = ropeCollider->GetTransform();
  place.SetLocalPosition((positions_[0] + positions_[1]) / 2.0f);
  place.SetRotation(LookRotation(span));
  ropeCollider->SetHeight(glm::length(span));
}

void WoodenGate::Describe(Type<WoodenGate>& type) {
  type.Field("gate", &WoodenGate::gate)
      .Field("rope", &WoodenGate::rope)
      .Field("offset", &WoodenGate::offset)
      .Field("minHeight", &WoodenGate::minHeight)
      .Field("maxHeight", &WoodenGate::maxHeight);
}

void WoodenGate::OnPhysicsStep() {
  const float height = rope->GetLength() + offset;
  // With limits 1 and 4, a height of 0.5 gives 1 and a height of 6 gives 4. The gate's local x and
  // z are set to 0.
  gate->SetLocalPosition({0, height < minHeight ? minHeight : std::min(height, maxHeight), 0});
}

}  // namespace Scripts::Puzzles
