/*
 * Runs a race as a small state machine: Inactive until ActivateRace, Active while it waits at the
 * first checkpoint, Running from the touch of that one until the race is finished or cancelled,
 * then Active again. A touched checkpoint hides itself and reports to the controller, which either
 * starts the race or counts the touch. Both endings go through EndRace, which publishes the result
 * to the dialogue system, shows the start again and raises the matching event.
 */
#include "game/world/race_controller.h"

#include "engine/dialogue/dialogue_system.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "game/audio/music_controller.h"
#include "game/core/game_controller.h"
#include "game/core/utils.h"
#include "game/spider/spider_interaction.h"

namespace Scripts::Game {

using Singletons::GameController;
using Singletons::MusicController;

ENGINE_TYPE(RaceCheckpoint);
ENGINE_TYPE(RaceController);

// Once hidden it gets no further calls, so two colliders that enter together count once. It hides before it
// counts: the finish may show it again as the next start.
void RaceCheckpoint::OnEnable() { shownAtStep_ = Time::StepCount(); }

// Shown at step 100, a checkpoint ignores contacts in steps 100 and 101 and counts them from step
// 102 on.
void RaceCheckpoint::OnTriggerEnter(Collider& other) {
  if (!Spider::SpiderInteraction::IsPlayerBody(other)) return;
  // A ring that appears round the spider, as the start ring does after a finish at it, was not run into:
  // it counts once the spider comes through it again.
  if (Time::StepCount() - shownAtStep_ <= 1) return;
  Owner().SetActive(false);
  Controller->CheckpointReached();
  MusicController::Instance()->PlaySound("event:/game/general/quest_progress_increment");
}

void RaceController::Describe(Type<RaceController>& type) {
  using Self = RaceController;
  type.Field("raceCheckpointContainer", &Self::raceCheckpointContainer)
      .Field("raceRespawnPoint", &Self::raceRespawnPoint)
      .Field("raceTimerText", &Self::raceTimerText)
      .Field("onRaceStarted", &Self::onRaceStarted)
      .Field("onRaceCancelled", &Self::onRaceCancelled)
      .Field("onRaceFinished", &Self::onRaceFinished)
      .Property("state", &Self::state_)
      .Property("raceTimer", &Self::raceTimer_)
      .Property("checkpointCounter", &Self::checkpointCounter_)
      .Operation("ActivateRace", &Self::ActivateRace)
      .Operation("StartRace", &Self::StartRace)
      .Operation("FinishRace", &Self::FinishRace)
      .Operation("CancelRace", &Self::CancelRace)
      .Operation("ResetCheckpoints", &Self::ResetCheckpoints)
      .Operation("DisableAllCheckpoints", &Self::DisableAllCheckpoints);
}

void RaceController::OnCreate() {
  // The first controller keeps the shared Instance; a later one is handed to DestroyDuplicate and
  // leaves Instance alone.
  if (Instance) {
    DestroyDuplicate(*this);
  } else {
    Instance = this;
  }
}

void RaceController::OnStart() {
  // The order of the children matters: the first checkpoint found becomes the start. Each gets its
  // link to the controller here, which it needs as soon as it can be touched.
  for (Transform* child : raceCheckpointContainer->Children()) {
    if (auto* checkpoint = child->Owner().Get<RaceCheckpoint>()) {
      checkpoint->Controller = this;
      checkpoints_.emplace_back(checkpoint);
    }
  }
  DisableAllCheckpoints();
  state_ = RaceState::Inactive;
  raceTimerText->Owner().SetActive(false);
}

void RaceController::OnFrame() {
  if (state_ != RaceState::Running) return;
  raceTimer_ += Time::Delta();
  raceTimerText->SetText(Utils::FormatTime(raceTimer_));
}

// This has to come after OnStart, which fills checkpoints_ and sets the state to Inactive; before
// that there is no checkpoint to show.
void RaceController::ActivateRace() {
  if (state_ == RaceState::Inactive) state_ = RaceState::Active;
  ResetCheckpoints();
}

// The first touch only starts the race and leaves the counter at 1. With five children, the next
// four touches raise it to 5 and the last of them finishes. This relies on each child of the
// container being a checkpoint, as the target is the number of children.
void RaceController::CheckpointReached() {
  if (state_ == RaceState::Active) {
    StartRace();
  } else if (++checkpointCounter_ >= std::ssize(raceCheckpointContainer->Children())) {
    FinishRace();
  }
}

void RaceController::StartRace() {
  raceTimer_ = 0;
  state_ = RaceState::Running;
  checkpointCounter_ = 1;
  onRaceStarted.Raise();
  raceTimerText->Owner().SetActive(true);
  // The loop skips index 0, the start, which hid itself when it was touched.
  for (size_t i = 1; i < checkpoints_.size(); ++i) checkpoints_[i]->Owner().SetActive(true);
}

void RaceController::FinishRace() {
  if (state_ == RaceState::Running) EndRace(true);
}

void RaceController::CancelRace() {
  if (state_ != RaceState::Running) return;
  GameController::Instance()->RespawnPlayer(raceRespawnPoint, false);
  EndRace(false);
}

void RaceController::EndRace(bool finished) {
  // The state changes first, so that a call of FinishRace or CancelRace made from here on, such as
  // by an event handler, finds no running race and does nothing.
  state_ = RaceState::Active;
  DialogueSystem& dialogue = DialogueSystem::Get();
  dialogue.SetVariable("Race.Finished", ToValue(finished));
  // Written only on a finish, so after a cancelled race the variable still holds the time of the
  // last finished one.
  if (finished) dialogue.SetVariable("Race.TimePlayer", ToValue(raceTimer_));
  MusicController::Instance()->PlaySound(finished ? "event:/game/general/quest_complete"
                                                  : "event:/game/general/quest_progress_decrement");
  // This follows the variables, so that the tracker can see the new result.
  dialogue.UpdateTracker();
  raceTimerText->Owner().SetActive(false);
  // The reset precedes the event, so a handler that calls DisableAllCheckpoints has the last word.
  ResetCheckpoints();
  (finished ? onRaceFinished : onRaceCancelled).Raise();
}

void RaceController::ResetCheckpoints() {
  for (size_t i = 0; i < checkpoints_.size(); ++i) checkpoints_[i]->Owner().SetActive(i == 0);
}

void RaceController::DisableAllCheckpoints() {
  for (const auto& checkpoint : checkpoints_) checkpoint->Owner().SetActive(false);
}

}  // namespace Scripts::Game
