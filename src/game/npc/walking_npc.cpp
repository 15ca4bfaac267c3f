/*
 * Sends a character on a round by letting its body walk after a carrier that travels along a
 * spline, and interrupts the round for the player. The player's coming halts the carrier, and the
 * player's leaving starts a wait, after which the round is taken up again. A character that has
 * lost its path first walks to the nearest path point, and OnFrame starts the carrier again when
 * it gets there.
 */
#include "game/npc/walking_npc.h"

#include <algorithm>

#include "engine/animation/spline.h"
#include "engine/scene/type.h"
#include "game/spider/body_movement.h"

namespace Scripts {

ENGINE_TYPE(WalkingNPC);
ENGINE_TYPE(Waypoint);

void WalkingNPC::Describe(Type<WalkingNPC>& type) {
  type.Inherit<NPC>()
      .Field("splineFollower", &WalkingNPC::splineFollower)
      .Field("interactionType", &WalkingNPC::interactionType)
      .Field("waitingDuration", &WalkingNPC::waitingDuration)
      .Property("isReturningToPath", &WalkingNPC::isReturningToPath_)
      .Operation("StopSplineFollower", &WalkingNPC::StopSplineFollower)
      .Operation("ResumeSplineFollower", &WalkingNPC::ResumeSplineFollower)
      .Operation("UpdateInteractionType", &WalkingNPC::UpdateInteractionType)
      .Operation("PauseRoaming", &WalkingNPC::PauseRoaming);
}

void WalkingNPC::OnStart() {
  splineComputer_ = splineFollower->spline;
  points_ = splineComputer_->WorldPoints();
  waypointTransform_ = splineFollower->GetTransform();
  // From here on IsFollowing is true during the round as well.
  SetFollowTarget(waypointTransform_);
}

void WalkingNPC::OnFrame() {
  constexpr float kArrivalDistance = 3;
  if (!isReturningToPath_) return;
  // The carrier waits at the chosen point until the character is less than 3 units away, so it
  // can't run ahead of one that is still walking back.
  if (glm::distance(GetTransform().Position(), followerPosition_) >= kArrivalDistance) return;
  isReturningToPath_ = false;
  ResumeSplineFollower();
}

void WalkingNPC::OnTriggerEnter(Collider& other) {
  if (IgnoreCollision(other)) return;
  // The player is back before the wait ended. Left running, the sequence would send the character
  // off while the player stands beside it.
  StopSequence(exitSequence_);
  // Otherwise OnFrame could start the carrier again while the character attends to the player.
  isReturningToPath_ = false;
  attending_ = true;
  if (interactionType == InteractionType::DIALOGUE) {
    StartLookingAtPlayer();
  } else {
    NPC::OnTriggerEnter(other);
  }
  StopSplineFollower();
}

void WalkingNPC::OnTriggerExit(Collider& other) {
  if (IgnoreCollision(other) || followInfinitely || IsSequenceRunning(exitSequence_)) return;
  exitSequence_ = StartSequence(WaitAndGoOn());
}

Sequence WalkingNPC::WaitAndGoOn() {
  co_await Seconds(waitingDuration);
  if (interactionType == InteractionType::DIALOGUE) {
    ContinueDailyRoutine();
  } else {
    // The order matters: parting clears the follow target, and the search then sets the waypoint
    // as the new one.
    OnPlayerLeft();
    FindClosestPointOnPath();
  }
  attending_ = false;
}

// Also after the player's respawn, which parts them without the wait, and takes a follower's target away: it
// would stand wherever that left it, so it walks back to its round first.
void WalkingNPC::ContinueDailyRoutine() {
  attending_ = false;
  bodyMovement_->SetPlayerInteraction(Spider::BodyMovement::PlayerInteraction::Follow);
  // After merely looking, the body still has the waypoint as its target, so the round goes on from
  // where the carrier halted.
  if (IsFollowing()) {
    ResumeSplineFollower();
  } else {
    FindClosestPointOnPath();
  }
}

void WalkingNPC::FindClosestPointOnPath() {
  const Vec3 here = GetTransform().Position();
  const auto closest =
      std::ranges::min_element(points_, {}, [&](Vec3 point) { return glm::distance(point, here); });
  // A path without points leaves the carrier and the target as they are.
  if (closest == points_.end()) return;
  StopSplineFollower();
  // The percentage makes the later travel go on from this point, and the position puts the target
  // there.
  splineFollower->SetPercent(splineComputer_->PercentOfPoint(static_cast<size_t>(closest - points_.begin())));
  waypointTransform_->SetPosition(*closest);
  SetFollowTarget(waypointTransform_);
  followerPosition_ = *closest;
  isReturningToPath_ = true;
}

Sequence WalkingNPC::Pause(float seconds) {
  StopSplineFollower();
  co_await Seconds(seconds);
  // Otherwise the round would run on while it talks or follows, and leave it far behind.
  if (!attending_) ResumeSplineFollower();
}

// Halts the carrier only. The body keeps whatever target it has.
void WalkingNPC::StopSplineFollower() { splineFollower->follow = false; }

void WalkingNPC::ResumeSplineFollower() { splineFollower->follow = true; }

void Waypoint::Describe(Type<Waypoint>& type) {
  type.Field("isPlayer", &Waypoint::isPlayer).Field("followTarget", &Waypoint::followTarget);
}

}  // namespace Scripts
