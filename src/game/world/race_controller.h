#pragma once

#include "game/core/script.h"

namespace Engine {
class Text;
}

namespace Scripts::Game {

class RaceController;

/// A trigger that the racing player must touch. It hides when touched.
class RaceCheckpoint : public Component {
 public:
  Ref<RaceController> Controller;

 private:
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;

  uint64_t shownAtStep_ = 0;
};

/// A level's race against the clock: the first checkpoint starts it, the others count in any order, and
/// landing or going under loses it. Conversations read "Race.Finished" and "Race.TimePlayer".
class RaceController : public Component {
 public:
  enum class RaceState { Inactive, Active, Running };

  static void Describe(Type<RaceController>& type);
  static inline Ref<RaceController> Instance;

  /// Shows the start.
  void ActivateRace();
  void CheckpointReached();
  void StartRace();
  /// Like `CancelRace`, it does nothing unless the race is running.
  void FinishRace();
  void CancelRace();
  /// Shows the first and hides the others.
  void ResetCheckpoints();
  void DisableAllCheckpoints();

  Ref<Transform> raceCheckpointContainer;  ///< Its children are the checkpoints.
  Ref<Transform> raceRespawnPoint;
  Ref<Text> raceTimerText;
  Event<> onRaceStarted;
  Event<> onRaceCancelled;
  Event<> onRaceFinished;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void EndRace(bool finished);

  std::vector<Ref<RaceCheckpoint>> checkpoints_;
  float raceTimer_ = 0;
  RaceState state_ = RaceState::Inactive;
  int checkpointCounter_ = 0;  ///< The start included.
};

}  // namespace Scripts::Game
