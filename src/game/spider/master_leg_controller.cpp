/*
 * Holds the settings and the state that the legs of one spider share, and passes resets on to
 * them. The legs enrol as they start, then read the state to choose between walking, landing and
 * the air pose. A landing ends by itself once its time has run out.
 */
#include "game/spider/master_leg_controller.h"

#include "engine/scene/type.h"
#include "game/core/game_controller.h"
#include "game/spider/body_movement.h"
#include "game/spider/leg_controller.h"

namespace Scripts::Spider {

using Singletons::GameController;

ENGINE_TYPE(MasterLegController);

void MasterLegController::Describe(Type<MasterLegController>& type) {
  type.Field("tipHeight", &MasterLegController::tipHeight)
      .Field("newTargetDistance", &MasterLegController::newTargetDistance)
      .Field("stepDistance", &MasterLegController::stepDistance)
      .Field("sphereCastRadius", &MasterLegController::sphereCastRadius)
      .Field("rayCastOriginUpOffset", &MasterLegController::rayCastOriginUpOffset)
      .Field("rayCastLength", &MasterLegController::rayCastLength)
      .Field("bodyMovement", &MasterLegController::bodyMovement)
      .Field("stepTime", &MasterLegController::stepTime)
      .Field("stepHeight", &MasterLegController::stepHeight)
      .Property("State", &MasterLegController::State, &MasterLegController::SetState)
      .Property("Legs", &MasterLegController::Legs)
      .Operation("ResetAllLegs", &MasterLegController::ResetAllLegs);
}

LayerMask MasterLegController::WhatIsGround() const { return bodyMovement->WhatIsGround(); }

float MasterLegController::StepTime() const { return bodyMovement->IsSprinting() ? stepTime / 2 : stepTime; }

void MasterLegController::AddLeg(LegController& leg) { legs_.emplace_back(leg); }

void MasterLegController::ResetAllLegs(bool instant) {
  // A stepped reset is dropped when no leg has walked since the last one, which spares standing
  // legs a step on the spot; an instant one goes through regardless.
  if (!legsMovedSinceLastReset_ && !instant) return;
  legsMovedSinceLastReset_ = false;
  for (const Ref<LegController>& leg : legs_) leg->ResetLeg(instant);
}

void MasterLegController::OnFrame() {
  if (GameController::Instance()->State() == GameController::GameState::Paused) return;
  if (state_ == LegState::Jumping) {
    // Refilled in each unpaused frame of a jump, so a landing that follows starts with the full
    // time.
    landingTimer_ = bodyMovement->LandingTime();
  } else if (state_ == LegState::Landing) {
    landingTimer_ -= Time::Delta();
    if (landingTimer_ < 0) state_ = LegState::Walking;
  }
}

}  // namespace Scripts::Spider
