/*
 * Moves one foot by keeping a foothold on the ground and swinging the tip to it. Physics steps
 * decide whether a step begins: the leg must be due, must get its turn among the opposing legs,
 * and must find ground by a cast. Frames then animate the swing, or hold the tip in an air pose
 * during a jump. The two sides meet in lerp_, which a new foothold sets to 0 and the animation
 * raises until the leg stands.
 */
#include "game/spider/leg_controller.h"

#include "engine/physics/physics.h"
#include "engine/scene/type.h"
#include "game/settings/settings_controller.h"
#include "game/spider/body_movement.h"
#include "game/spider/master_leg_controller.h"

namespace Scripts::Spider {

using Singletons::SettingsController;
using LegState = MasterLegController::LegState;

ENGINE_TYPE(LegController);

void LegController::Describe(Type<LegController>& type) {
  type.Field("target", &LegController::target)
      .Field("targetLocal", &LegController::targetLocal)
      .Field("targetJump", &LegController::targetJump)
      .Field("center", &LegController::center)
      .Field("startingOffset", &LegController::startingOffset)
      .Field("opposingLegs", &LegController::opposingLegs)
      .Property("IsAnimating", &LegController::IsAnimating)
      .Operation("ResetLeg", &LegController::ResetLeg)
      .Operation("PerformWalking", &LegController::PerformWalking);
}

void LegController::OnCreate() { masterLegController_ = Owner().GetInParents<MasterLegController>(); }

void LegController::OnStart() {
  constexpr float kFirstReach = 10;
  masterLegController_->AddLeg(*this);
  bodyMovement_ = masterLegController_->Movement();
  scale_ = bodyMovement_->GetTransform().Scale().x;
  const Transform& leg = GetTransform();
  const Ray ray{leg.Position() + leg.Forward() * startingOffset.z, -leg.Up()};
  if (const auto hit = Physics::Raycast(ray, kFirstReach, masterLegController_->WhatIsGround())) {
    PlaceFoothold(*hit);
  }
}

void LegController::OnDestroy() {
  if (targetLocal) Destroy(&targetLocal->Owner());
}

void LegController::OnPhysicsStep() {
  // A foothold comes home when its surface is destroyed.
  if (targetLocal->Parent() == GetTransform().Parent()) ResetLeg(true);
  const LegState state = masterLegController_->State();
  if (state == LegState::Walking || state == LegState::Landing) PerformWalking();
  // Asks for the standing place again in each landing step, so the foothold is sought anew while
  // the body settles.
  if (state == LegState::Landing) resetLeg_ = true;
}

void LegController::OnFrame() {
  // The wardrobe may be open while time, and with it physics, stands still.
  if (bodyMovement_->IsWardrobeSpider()) PerformWalking();
  const LegState state = masterLegController_->State();
  if (state == LegState::Jumping) {
    HoldAirPose();
  } else if (state != LegState::Ball) {
    AnimateStep();
  }
}

// Only records the request. Both flags stay set when a cast finds no ground, so the reset is tried
// again the next time PerformWalking runs.
void LegController::ResetLeg(bool instant) {
  instantReset_ = instant;
  resetLeg_ = true;
}

void LegController::PerformWalking() {
  if (IsAnimating()) return;
  if (!IsDue()) return dueSince_.reset();
  if (!dueSince_) dueSince_ = Time::StepCount();
  if (MustWait()) return;
  // Cleared before the cast, so a leg that finds nothing queues anew and does not hold up its
  // opposing legs with an old claim.
  dueSince_.reset();

  const MasterLegController& master = *masterLegController_;
  const Transform& leg = GetTransform();
  Vec3 origin = leg.Position();
  if (resetLeg_) {
    origin += leg.Forward() * startingOffset.z + leg.Up() * master.RayCastOriginUpOffset();
  } else {
    const Vec3 ahead = bodyMovement_->GetTransform().Forward() * bodyMovement_->MoveVector().y;
    // The sign of the input picks the side: a step distance of 0.5 at scale 2 with an input of -1
    // looks 1 unit behind.
    origin += (leg.Up() * master.RayCastOriginUpOffset() + ahead * master.StepDistance()) * scale_;
  }
  if (const auto hit = FindFoothold(origin)) PlaceFoothold(*hit);
}

bool LegController::IsDue() const {
  if (resetLeg_) return true;
  if (bodyMovement_->State() == BodyMovement::MovementState::Emote) return false;
  const float reach = masterLegController_->NewTargetDistance() * scale_;
  return glm::distance(center->Position(), targetLocal->Position()) > reach;
}

// First come, first served: on a curve one group may be due again each time it lands, and would leave the
// other to be dragged along. A leg that was already waiting when one of its own group set off goes with it,
// though: the other group must wait for that step anyway, and otherwise the two groups fall out of step
// and take turns one leg at a time.
bool LegController::MustWait() const {
  const auto opposes = [&](const LegController& leg) {
    return std::ranges::any_of(opposingLegs,
                               [&](const Ref<LegController>& other) { return other.Get() == &leg; });
  };
  if (std::ranges::any_of(opposingLegs,
                          [](const Ref<LegController>& other) { return other->IsAnimating(); })) {
    return true;
  }
  // Reads dueSince_, which PerformWalking has set before it asks. A leg due since step 10 joins a
  // mate that set off at 12, but not one that set off at 8.
  const bool joins = std::ranges::any_of(masterLegController_->Legs(), [&](const Ref<LegController>& leg) {
    const LegController* mate = leg.Get();
    return mate && mate != this && !opposes(*mate) && mate->IsAnimating() &&
           mate->stepStartedAt_ >= *dueSince_;
  });
  if (joins) return false;
  // Legs due since the same step do not block each other here; the one that runs first and finds
  // ground then holds the other back by animating.
  return std::ranges::any_of(opposingLegs, [&](const Ref<LegController>& other) {
    return other->dueSince_ && other->dueSince_ < dueSince_;
  });
}

std::optional<RayHit> LegController::FindFoothold(Vec3 origin) const {
  const MasterLegController& master = *masterLegController_;
  const Ray ray{origin, -GetTransform().Up()};
  // Starts with the thinnest cast and widens, so ground straight below wins over ground to the
  // side: a radius of 0.4 at scale 1 tries 0, 0.1, 0.2, 0.3 and 0.4.
  for (const float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    auto hit = Physics::SphereCast(ray, master.SphereCastRadius() * scale_ * share,
                                   master.RayCastLength() * scale_, master.WhatIsGround());
    if (hit) return hit;
  }
  return std::nullopt;
}

void LegController::PlaceFoothold(const RayHit& hit) {
  // Must be read before the foothold moves, as the swing starts from here.
  oldTarget_ = targetLocal->Position();
  targetLocal->SetParent(hit.transform);
  targetLocal->SetPosition(hit.point + hit.normal * masterLegController_->TipHeight() * scale_);
  const Vec3 forward = glm::cross(GetTransform().Right(), hit.normal);
  // The cross product vanishes when the leg's right runs along the normal; the old rotation is
  // then kept, as there is no direction to look in.
  if (!IsZero(forward)) targetLocal->SetRotation(LookRotation(forward, hit.normal));
  targetLocal->SkipSmoothing();

  if (instantReset_) {
    lerp_ = 1;
    target->SetPositionAndRotation(targetLocal->Position(), targetLocal->Rotation());
    resetLeg_ = instantReset_ = false;
  } else {
    lerp_ = 0;
    stepStartedAt_ = Time::StepCount();
    // Steps of a reset do not count, or each reset would give cause for the next. resetLeg_ is
    // still set here, because AnimateStep clears it later.
    if (!resetLeg_) masterLegController_->SetLegsMovedSinceLastReset(true);
  }
}

void LegController::AnimateStep() {
  Vec3 position = targetLocal->Position();
  if (IsAnimating()) {
    resetLeg_ = false;
    // The sine is 0 at both ends and 1 halfway, so the foot leaves and meets the ground without a
    // jump in height.
    const float lift = std::sin(lerp_ * kPi) * masterLegController_->StepHeight() * scale_;
    position = Lerp(oldTarget_, position, lerp_) + targetLocal->Up() * lift;
    // Advanced after use, so an overshoot past 1 is not drawn; the next frame puts the tip exactly
    // on the foothold. A step time of 0.2 at scale 2 takes 0.4 seconds.
    lerp_ += Time::Delta() / (scale_ * masterLegController_->StepTime());
  }
  target->SetPositionAndRotation(position, targetLocal->Rotation());
}

void LegController::HoldAirPose() {
  const Transform& leg = GetTransform();
  const bool dangles = !targetJump || SettingsController::Instance()->ArachnophobiaMode();
  oldTarget_ = dangles ? leg.Position() - leg.Up() * scale_ : targetJump->Position();
  // The foothold travels along in the air, so the first step of a landing swings from the air pose
  // and not from the place of take-off.
  targetLocal->SetPosition(oldTarget_);
  target->SetPositionAndRotation(oldTarget_, dangles ? leg.Rotation() : targetJump->Rotation());
}

}  // namespace Scripts::Spider
