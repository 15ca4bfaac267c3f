#pragma once

#include <vector>

#include "game/core/script.h"

namespace Scripts::Spider {

class BodyMovement;
class LegController;

/// What all legs of a spider share. Lengths and the step time grow with the spider's scale.
class MasterLegController : public Component {
 public:
  enum class LegState { Walking, Jumping, Landing, Ball };

  static void Describe(Type<MasterLegController>& type);

  LegState State() const { return state_; }
  void SetState(LegState state) { state_ = state; }
  float LandingTimer() const { return landingTimer_; }
  void SetLandingTimer(float seconds) { landingTimer_ = seconds; }
  bool LegsMovedSinceLastReset() const { return legsMovedSinceLastReset_; }
  void SetLegsMovedSinceLastReset(bool moved) { legsMovedSinceLastReset_ = moved; }
  const std::vector<Ref<LegController>>& Legs() const { return legs_; }
  Ref<BodyMovement> Movement() const { return bodyMovement; }
  LayerMask WhatIsGround() const;
  float TipHeight() const { return tipHeight; }
  float NewTargetDistance() const { return newTargetDistance; }
  float StepDistance() const { return stepDistance; }
  float SphereCastRadius() const { return sphereCastRadius; }
  float RayCastOriginUpOffset() const { return rayCastOriginUpOffset; }
  float RayCastLength() const { return rayCastLength; }
  float StepHeight() const { return stepHeight; }
  /// Halved while sprinting.
  float StepTime() const;

  void AddLeg(LegController& leg);
  /// Brings the legs back to their standing places, by stepping or at once.
  void ResetAllLegs(bool instant);

  float tipHeight = 0;          ///< Of a foothold above the surface.
  float newTargetDistance = 0;  ///< A leg steps when its foothold is farther than this from its centre.
  float stepDistance = 0;       ///< How far ahead the next foothold is sought.
  float sphereCastRadius = 0;   ///< How far to the side a leg gropes when there is nothing below it.
  float rayCastOriginUpOffset = 0;
  float rayCastLength = 0;
  Ref<BodyMovement> bodyMovement;
  float stepTime = 0;  ///< Seconds.
  float stepHeight = 0;

 private:
  void OnFrame() override;

  std::vector<Ref<LegController>> legs_;
  LegState state_ = LegState::Walking;
  float landingTimer_ = 0;
  bool legsMovedSinceLastReset_ = false;
};

}  // namespace Scripts::Spider
