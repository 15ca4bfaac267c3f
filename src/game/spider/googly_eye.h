#pragma once

#include "game/core/script.h"

namespace Scripts::Spider {

/// Lets a pupil rattle about in the x-y plane of its eye.
class GooglyEye : public Component {
 public:
  static void Describe(Type<GooglyEye>& type);

  Ref<Transform> Eye;  ///< The pupil, a child of this object.
  float Speed = 1;
  float GravityMultiplier = 0.5f;
  float Bounciness = 0.5f;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;

  Vec3 origin_{0};
  Vec2 velocity_{0};
  Vec3 lastPosition_{0};
};

}  // namespace Scripts::Spider
