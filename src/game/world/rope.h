// A taut rope, and the gate that hangs from it.
#pragma once

#include <array>

#include "game/core/script.h"

namespace Engine {
class CapsuleCollider;
class LineRenderer;
}  // namespace Engine

namespace Scripts::Puzzles {

/// Keeps a line and a collider between two ends. The ends and the collider's object share a parent.
class Rope : public Component {
 public:
  static void Describe(Type<Rope>& type);

  /// As of the last physics step, in local units.
  float GetLength() const { return glm::distance(positions_[0], positions_[1]); }

  Ref<LineRenderer> lineRenderer;
  Ref<Transform> ropeStart;
  Ref<Transform> ropeEnd;
  Ref<CapsuleCollider> ropeCollider;  ///< Along its z axis.

 private:
  void OnPhysicsStep() override;

  std::array<Vec3, 2> positions_{};
};

/// Rises as its rope is pulled out.
class WoodenGate : public Component {
 public:
  static void Describe(Type<WoodenGate>& type);

  Ref<Transform> gate;
  Ref<Rope> rope;
  float offset = 0;  ///< Added to the rope's length, it gives the gate's local height.
  float minHeight = 0;
  float maxHeight = 0;

 private:
  void OnPhysicsStep() override;
};

}  // namespace Scripts::Puzzles
