#pragma once

#include "game/core/script.h"

namespace Engine {
class ParticleSystem;
class SoundEmitter;
}  // namespace Engine

namespace Scripts {

/// Shows ripples where a spider steps onto water, while walking on water is allowed.
class WaterWalkingTrigger : public Component {
 public:
  static void Describe(Type<WaterWalkingTrigger>& type);

  Ref<ParticleSystem> waterWalkingEffect;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace Scripts

namespace Scripts::Spider {

class BodyMovement;

/// Lands the spider above it as soon as ground enters the volume.
class LandingTrigger : public Component {
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  Ref<BodyMovement> bodyMovement_;
};

/// Tells the spider above it when it goes under, and when it comes up.
class WaterTrigger : public Component {
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<BodyMovement> bodyMovement_;
};

/// On a foot: plays the step that suits the surface.
class StepSoundTrigger : public Component {
 public:
  static void Describe(Type<StepSoundTrigger>& type);

  Ref<SoundEmitter> stepSound;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace Scripts::Spider
