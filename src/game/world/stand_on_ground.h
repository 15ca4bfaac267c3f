#pragma once

#include <vector>

#include "engine/scene/layers.h"
#include "game/core/script.h"

namespace Scripts::Environment {

/// Sets its object's origin on the ground below or just above it before its first step, so that a part of a
/// prop stands on the ground wherever the prop is placed, however the ground rises or falls there. What it
/// `carries` moves by as much, wherever it lies in the tree.
class StandOnGround : public Component {
 public:
  static void Describe(Type<StandOnGround>& type);

  LayerMask whatIsGround = LayerMask::Everything();
  float reach = 4;  ///< How far above and below its origin it feels for the ground, in units.
  std::vector<Ref<Transform>> carries;

 private:
  void OnStart() override;
  void MoveBy(Vec3 offset);
};

}  // namespace Scripts::Environment
