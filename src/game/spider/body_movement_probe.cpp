// How a spider finds the surface that it stands on.

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/spider/body_movement.h"
#include "game/web/web_controller.h"

namespace Scripts::Spider {

void BodyMovement::CalculateRayCasts() {
  for (RayConfigurationFan& fan : rayConfigurationFans) fan.Aim(GetTransform().WorldPose(), isMovingForward_);
}

bool BodyMovement::PerformRayCasts() {
  struct Candidate {
    Transform* surface;
    int hits;
  };
  std::vector<Candidate> candidates;
  bool onWeb = false;
  rayHitPointSum_ = rayHitNormalSum_ = Vec3(0);
  hitAmount_ = 0;

  // All at once: the probes of one spider lie close together, and cost less together than apart.
  std::vector<SphereSweep> sweeps;
  size_t count = 0;
  for (const RayConfigurationFan& fan : rayConfigurationFans) count += fan.rays.size();
  sweeps.reserve(count);
  for (const RayConfigurationFan& fan : rayConfigurationFans) {
    for (const Ray& ray : fan.rays) sweeps.push_back({ray, fan.sphereRadius, fan.rayLength});
  }
  for (const std::optional<RayHit>& hit : Physics::SphereCasts(sweeps, whatIsGround_)) {
    if (!hit) continue;
    rayHitPointSum_ += hit->point;
    rayHitNormalSum_ += hit->normal;
    ++hitAmount_;
    onWeb = onWeb || hit->collider->Owner().HasTag("Web") || hit->transform->Owner().HasTag("Web");
    const auto known = std::ranges::find(candidates, hit->transform.Get(), &Candidate::surface);
    if (known == candidates.end()) {
      candidates.push_back({hit->transform, 1});
    } else {
      ++known->hits;
    }
  }

  if (candidates.empty()) {
    targetTransform->SetParent(&GetTransform());
    GetTransform().SetParent(nullptr);
    GetTransform().SetLocalScale(defaultScale_);
  } else {
    // Of surfaces with as many hits, this picks the one that was hit first.
    StandOn(*std::ranges::max_element(candidates, {}, &Candidate::hits)->surface);
  }
  return onWeb;
}

void BodyMovement::StandOn(Transform& surface) {
  targetTransform->SetParent(&surface);
  targetRigidBody_ = surface.Owner().GetInParents<Rigidbody>();
  GetTransform().SetParent(&surface);
  // The swing web is the player's: other spiders' steps must not tighten it.
  if (isPlayer && &surface != oldTargetTransformParent_)
    Singletons::WebController::Instance()->RecalculateSpringJoint();
}

void BodyMovement::CalculateTargetPosition() {
  targetTransform->SetPosition(rayHitPointSum_ / static_cast<float>(hitAmount_));
}

void BodyMovement::CalculateTargetRotation() {
  // The body covers only a share of the turn in each step, so the target asks for that much more.
  const float turnRate = rotationSpeed * (UsesTankControls() ? 0.25f : 1.0f);
  angleDifference_ = Time::kStep * turnRate * moveVector_.x * (rotationSmoothness + 1);
  const Vec3 normal = Normalized(rayHitNormalSum_);
  const Vec3 forward = glm::cross(AngleAxis(angleDifference_, normal) * GetTransform().Right(), normal);
  if (!IsZero(forward)) targetTransform->SetRotation(LookRotation(forward, normal));
}

}  // namespace Scripts::Spider
