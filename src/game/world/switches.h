// The inputs of puzzles. Physics moves their parts; they only watch, with a band in which nothing changes.
#pragma once

#include "game/core/script.h"

namespace Engine {
class SoundEmitter;
}

namespace Scripts::Puzzles {

/// Something that is on or off.
class Activator : public Component {
 public:
  static void Describe(Type<Activator>& type);

  bool Activated() const { return activated_; }
  /// Raises the events, even when nothing changes.
  void SetActivated(bool value);

  Event<> StateChangedEvent;
  Event<> OnActivate;
  Event<> OnDeactivate;

 protected:
  /// Switches when the condition for leaving the present state holds.
  void Switch(bool turnsOn, bool turnsOff);

 private:
  bool activated_ = false;
};

/// What the two levers share: they announce at the start that they are off, and creak while they move.
class Lever : public Activator {
 public:
  static void Describe(Type<Lever>& type);

  Ref<Transform> lever;               ///< The moving part. Without a body it makes no sound.
  float moveSoundStartThreshold = 1;  ///< Units/s, like the next three.
  float moveSoundStopThreshold = 0.1f;
  float minVelocityMoveSound = 0;
  float maxVelocityMoveSound = 5;
  float moveSoundStopDelay = 0.1f;  ///< Seconds that the sound outlasts the movement.
  Ref<SoundEmitter> moveSound;

 protected:
  void OnStart() override { SetActivated(false); }
  void UpdateMoveSound();

 private:
  bool isMoving_ = false;
  float moveTimer_ = 0;
};

/// A lever that turns about its local z axis.
class RotationLever : public Lever {
 public:
  static void Describe(Type<RotationLever>& type);

  float activationAngleThreshold = 30;
  float deactivationAngleThreshold = -30;

 private:
  void OnFrame() override;
};

/// A lever that slides along its parent's z axis.
class TranslationLever : public Lever {
 public:
  static void Describe(Type<TranslationLever>& type);

  float activationThreshold = 5.8f;
  float deactivationThreshold = 5.5f;

 private:
  void OnFrame() override;
};

/// A plate that switches on under weight.
class WeightButton : public Activator {
 public:
  static void Describe(Type<WeightButton>& type);

  Ref<Transform> button;
  float activationThreshold = -0.15f;
  float deactivationThreshold = -0.1f;  ///< Higher, so that a resting plate doesn't chatter.

 private:
  void OnFrame() override;
};

}  // namespace Scripts::Puzzles
