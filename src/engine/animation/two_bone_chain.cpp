/*
 * Solves a triangle of two bones and the line to the target once a frame in the rigs phase, while
 * enabled. The law of cosines gives the angles at the upper and middle joints, and only those two
 * transforms are written.
 */
#include "engine/animation/two_bone_chain.h"

#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {

ENGINE_TYPE(TwoBoneChain);

void TwoBoneChain::Describe(Type<TwoBoneChain>& type) {
  type.Field("middle", &TwoBoneChain::middle)
      .Field("tip", &TwoBoneChain::tip)
      .Field("target", &TwoBoneChain::target)
      .Field("bend", &TwoBoneChain::bend)
      .Field("stretch", &TwoBoneChain::stretch);
}

void TwoBoneChain::OnCreate() { restScale_ = GetTransform().LocalScale(); }

void TwoBoneChain::OnEnable() { World::Current().At(Phase::Rigs).Add(this, &TwoBoneChain::Solve); }

void TwoBoneChain::OnDisable() { World::Current().At(Phase::Rigs).Remove(this); }

void TwoBoneChain::Solve() {
  Transform& upper = GetTransform();
  const Pose space = upper.Parent() ? upper.Parent()->WorldPose() : Pose();
  const Vec3 toTarget = space.PointToLocal(target->Position()) - upper.LocalPosition();
  // Uses the rest scale, as the current one holds the last frame's growth, which would compound.
  const float a = middle->LocalPosition().z * restScale_.z;
  const float b = tip->LocalPosition().z * restScale_.z;
  if (IsZero(toTarget) || a <= 0 || b <= 0) return;

  // With bones of 1 and 1, a target at 3 and a `stretch` of 1.2, the growth is 1.2 and the reach
  // 2.5. The clamped cosines then leave the limb straight.
  const float growth = std::clamp(glm::length(toTarget) / (a + b), 1.0f, std::max(stretch, 1.0f));
  const float reach = glm::length(toTarget) / growth;
  const auto angleBetween = [](float side1, float side2, float opposite) {
    const float cosine = (side1 * side1 + side2 * side2 - opposite * opposite) / (2 * side1 * side2);
    return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * kRadToDeg;
  };
  const Quat raised = AngleAxis(-angleBetween(a, reach, b), kRight);
  upper.SetLocalPose(
      {upper.LocalPosition(), LookRotation(toTarget, bend) * raised, restScale_ * Vec3(1, 1, growth)});
  // A straight limb has 180 degrees between its bones, which is no rotation.
  middle->SetLocalRotation(AngleAxis(180 - angleBetween(a, b, reach), kRight));
}

}  // namespace Engine
