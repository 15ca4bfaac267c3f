/*
 * Keeps track of the checkpoint reached last. A `Checkpoint` reports the player's entry to the
 * controller's `Instance`, which goes through its list, switches the mesh renderers and plays the
 * sound. `OnCreate` sets `Instance` and `OnStart` collects the list, so both must have run before
 * a report has its effect.
 */
#include "game/core/checkpoints.h"

#include "engine/audio/sound_emitter.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"
#include "game/core/singleton.h"
#include "game/spider/body_movement.h"

namespace Scripts::Game {

ENGINE_TYPE(Checkpoint);
ENGINE_TYPE(CheckpointController);

void Checkpoint::Describe(Type<Checkpoint>& type) { type.Field("resetPosition", &Checkpoint::resetPosition); }

void Checkpoint::OnTriggerEnter(Collider& other) {
  const auto* spider = other.Owner().Get<Spider::BodyMovement>();
  // Other colliders and spiders that are not the player's pass without effect.
  if (spider && spider->IsPlayer()) CheckpointController::Instance->SetActiveCheckpoint(*this);
}

void CheckpointController::Describe(Type<CheckpointController>& type) {
  type.Field("checkpointContainer", &CheckpointController::checkpointContainer)
      .Field("checkpointSound", &CheckpointController::checkpointSound)
      .Property("activeCheckpoint", &CheckpointController::activeCheckpoint_)
      .Operation("SetActiveCheckpoint", &CheckpointController::SetActiveCheckpoint);
}

void CheckpointController::OnCreate() {
  if (Instance) {
    DestroyDuplicate(*this);
  } else {
    Instance = this;
  }
}

void CheckpointController::OnStart() {
  for (Checkpoint* checkpoint : checkpointContainer->Owner().GetAllInChildren<Checkpoint>()) {
    checkpoints_.emplace_back(checkpoint);
  }
  if (checkpoints_.empty()) return;
  // Set before the call, so that the first checkpoint is hidden without a sound.
  activeCheckpoint_ = checkpoints_.front();
  SetActiveCheckpoint(*activeCheckpoint_);
}

void CheckpointController::SetActiveCheckpoint(Checkpoint& newCheckpoint) {
  for (Checkpoint* checkpoint : checkpoints_) {
    if (!checkpoint) continue;
    const bool reached = checkpoint == &newCheckpoint;
    Ref(checkpoint->Owner().Get<MeshRenderer>())->SetEnabled(!reached);
    // The exchange runs only for the checkpoint reached. Entering the active one again returns the
    // same pointer, and the sound stays silent.
    if (reached && std::exchange(activeCheckpoint_, checkpoint) != checkpoint) checkpointSound->Play();
  }
}

}  // namespace Scripts::Game
