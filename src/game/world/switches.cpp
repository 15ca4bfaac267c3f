/*
 * Turns the positions of moving parts into on and off states with events. Each frame a lever or
 * plate takes one reading and passes two conditions to Switch, which calls SetActivated only on a
 * change. SetActivated stores the state and raises the events that listeners such as doors wait
 * for. The two levers then also update their movement sound.
 */
#include "game/world/switches.h"

#include "engine/audio/sound_emitter.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type.h"

namespace Scripts::Puzzles {

ENGINE_TYPE(Activator);
ENGINE_TYPE(RotationLever);
ENGINE_TYPE(TranslationLever);
ENGINE_TYPE(WeightButton);

void Activator::Describe(Type<Activator>& type) {
  // Writing the Activated property changes the state silently, whereas the SetActivated operation
  // also raises the events.
  type.Field("StateChangedEvent", &Activator::StateChangedEvent)
      .Field("OnActivate", &Activator::OnActivate)
      .Field("OnDeactivate", &Activator::OnDeactivate)
      .Property("Activated", &Activator::Activated,
                [](Activator& self, bool value) { self.activated_ = value; })
      .Operation("SetActivated", &Activator::SetActivated);
}

void Activator::SetActivated(bool value) {
  // Stored before the events are raised, because listeners read Activated() to learn the new
  // state.
  activated_ = value;
  (value ? OnActivate : OnDeactivate).Raise();
  StateChangedEvent.Raise();
}

void Activator::Switch(bool turnsOn, bool turnsOff) {
  if (activated_ ? turnsOff : turnsOn) SetActivated(!activated_);
}

void Lever::Describe(Type<Lever>& type) {
  type.Inherit<Activator>()
      .Field("lever", &Lever::lever)
      .Field("moveSoundStartThreshold", &Lever::moveSoundStartThreshold)
      .Field("moveSoundStopThreshold", &Lever::moveSoundStopThreshold)
      .Field("minVelocityMoveSound", &Lever::minVelocityMoveSound)
      .Field("maxVelocityMoveSound", &Lever::maxVelocityMoveSound)
      .Field("moveSoundStopDelay", &Lever::moveSoundStopDelay)
      .Field("moveSound", &Lever::moveSound)
      .Property("isMoving", &Lever::isMoving_);
}

// Starts the sound above the start threshold and refills the timer. Between the two thresholds the
// timer stands still, so a playing sound goes on; below the stop threshold it runs down, and the
// sound stops when it reaches 0.
void Lever::UpdateMoveSound() {
  const Rigidbody* body = lever->Owner().Get<Rigidbody>();
  if (!body) return;
  const float speed = glm::length(body->Velocity());
  moveSound->SetFirstParameter(InverseLerp(minVelocityMoveSound, maxVelocityMoveSound, speed));

  if (speed > moveSoundStartThreshold) {
    if (!std::exchange(isMoving_, true)) moveSound->Play();
    moveTimer_ = moveSoundStopDelay;
  } else if (speed < moveSoundStopThreshold) {
    moveTimer_ -= Time::Delta();
  } else if (speed == 0) {
    // Reached only if the stop threshold is 0 or less, since no speed is below that; a standing
    // lever then falls silent at once.
    moveTimer_ = 0;
  }
  if (moveTimer_ > 0) return;
  isMoving_ = false;
  moveSound->Stop();
}

void RotationLever::Describe(Type<RotationLever>& type) {
  type.Inherit<Lever>()
      .Field("activationAngleThreshold", &RotationLever::activationAngleThreshold)
      .Field("deactivationAngleThreshold", &RotationLever::deactivationAngleThreshold);
}

void RotationLever::OnFrame() {
  float angle = lever->LocalEulerAngles().z;
  // Maps the angle to a signed one, so that 325 becomes -35 and counts as below a threshold of
  // -30.
  if (angle > 180) angle -= 360;
  Switch(angle > activationAngleThreshold, angle < deactivationAngleThreshold);
  UpdateMoveSound();
}

void TranslationLever::Describe(Type<TranslationLever>& type) {
  type.Inherit<Lever>()
      .Field("activationThreshold", &TranslationLever::activationThreshold)
      .Field("deactivationThreshold", &TranslationLever::deactivationThreshold);
}

void TranslationLever::OnFrame() {
  const float travel = lever->LocalPosition().z;
  Switch(travel > activationThreshold, travel < deactivationThreshold);
  UpdateMoveSound();
}

void WeightButton::Describe(Type<WeightButton>& type) {
  type.Inherit<Activator>()
      .Field("button", &WeightButton::button)
      .Field("activationThreshold", &WeightButton::activationThreshold)
      .Field("deactivationThreshold", &WeightButton::deactivationThreshold);
}

void WeightButton::OnFrame() {
  const float height = button->LocalPosition().y;
  // Pressing lowers the plate, so the comparisons are mirrored. With the defaults, -0.16 switches
  // on, -0.09 switches off, and -0.12 keeps the present state.
  Switch(height < activationThreshold, deactivationThreshold < height);
}

}  // namespace Scripts::Puzzles
