#pragma once

#include <vector>

#include "game/npc/npc.h"

namespace Engine {
class Spline;
class SplineFollower;
}  // namespace Engine

namespace Scripts {

/// A character with a daily round: its body walks after an object that travels along a path.
class WalkingNPC : public NPCs::NPC {
 public:
  /// What it does when the player comes near.
  enum class InteractionType {
    NONE,      ///< Joins the followers.
    DIALOGUE,  ///< Stops and looks.
  };

  static void Describe(Type<WalkingNPC>& type);

  void ContinueDailyRoutine() override;
  void StopSplineFollower();
  void ResumeSplineFollower();
  void UpdateInteractionType(InteractionType type) { interactionType = type; }
  void PauseRoaming(float seconds) { StartSequence(Pause(seconds)); }

  Ref<SplineFollower> splineFollower;
  InteractionType interactionType = InteractionType::NONE;
  float waitingDuration = 1;  ///< Seconds after the player has left until it goes on.

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Sequence WaitAndGoOn();
  Sequence Pause(float seconds);
  void FindClosestPointOnPath();

  std::vector<Vec3> points_;
  Ref<Transform> waypointTransform_;
  Vec3 followerPosition_{0};
  bool isReturningToPath_ = false;
  bool attending_ = false;  ///< From the player's coming until it goes on after the parting.
  Ref<Spline> splineComputer_;
  SequenceId exitSequence_{};
};

/// Holds a follow target for a scene.
class Waypoint : public Component {
 public:
  static void Describe(Type<Waypoint>& type);

  Ref<Transform> FollowTarget() const { return followTarget; }

  bool isPlayer = false;
  Ref<Transform> followTarget;
};

}  // namespace Scripts
