#pragma once

#include "game/core/script.h"

namespace Engine {
class SoundEmitter;
}

namespace Scripts::Game {

/// A marker that the player walks into. Its object has a trigger and a mesh renderer.
class Checkpoint : public Component {
 public:
  static void Describe(Type<Checkpoint>& type);

  Ref<Transform> resetPosition;

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// Hides the checkpoint that the player reached last, and shows all others.
class CheckpointController : public Component {
 public:
  static void Describe(Type<CheckpointController>& type);
  static inline Ref<CheckpointController> Instance;

  void SetActiveCheckpoint(Checkpoint& newCheckpoint);

  Ref<Transform> checkpointContainer;
  Ref<SoundEmitter> checkpointSound;

 private:
  void OnCreate() override;
  void OnStart() override;

  std::vector<Ref<Checkpoint>> checkpoints_;
  Ref<Checkpoint> activeCheckpoint_;
};

}  // namespace Scripts::Game
