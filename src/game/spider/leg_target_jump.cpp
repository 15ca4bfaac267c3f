/*
 * Drifts a leg's air pose without end: each move picks a random goal and duration, and its
 * completion starts the next.
 */
#include "game/spider/leg_target_jump.h"

#include "engine/animation/tweens.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"

namespace Scripts::Spider {

ENGINE_TYPE(LegTargetJump);

void LegTargetJump::Describe(Type<LegTargetJump>& type) {
  type.Field("radius", &LegTargetJump::radius)
      .Field("minTime", &LegTargetJump::minTime)
      .Field("maxTime", &LegTargetJump::maxTime);
}

void LegTargetJump::OnStart() {
  initialPosition_ = GetTransform().LocalPosition();
  Move();
}

void LegTargetJump::Move() {
  Random& random = Random::Shared();
  // Measured from the starting place, not the present one, so the drift cannot add up beyond the
  // radius on any axis.
  Vec3 goal = initialPosition_;
  for (int axis = 0; axis < 3; ++axis) goal[axis] += random.Range(-radius, radius);
  Tweens::LocalMove(GetTransform(), goal, random.Range(minTime, maxTime)).OnComplete(this, [this] {
    Move();
  });
}

}  // namespace Scripts::Spider
