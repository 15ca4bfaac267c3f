/*
 * Small trigger volumes that turn contacts into effects, sounds or calls on the spider's
 * BodyMovement. LandingTrigger and WaterTrigger look that body up through their parents in OnStart
 * and rely on it in every later event. The other two work without it and do nothing when their
 * effect or sound isn't set.
 */
#include "game/spider/spider_triggers.h"

#include "engine/audio/sound_emitter.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/type.h"
#include "game/settings/settings_controller.h"
#include "game/spider/body_movement.h"
#include "game/world/environment_material.h"

namespace Scripts {

ENGINE_TYPE(WaterWalkingTrigger);

void WaterWalkingTrigger::Describe(Type<WaterWalkingTrigger>& type) {
  type.Field("waterWalkingEffect", &WaterWalkingTrigger::waterWalkingEffect);
}

void WaterWalkingTrigger::OnTriggerEnter(Collider& other) {
  if (!waterWalkingEffect || !other.Owner().HasTag("Water")) return;
  // The setting is read at each contact, so a change takes effect from the next one.
  if (Singletons::SettingsController::Instance()->WaterWalking()) waterWalkingEffect->Play();
}

namespace Spider {

ENGINE_TYPE(LandingTrigger);
ENGINE_TYPE(WaterTrigger);
ENGINE_TYPE(StepSoundTrigger);

void LandingTrigger::OnStart() { bodyMovement_ = Owner().GetInParents<BodyMovement>(); }

void LandingTrigger::OnTriggerEnter(Collider& other) {
  // While the jump timer still runs, contact with the ground being left must not end the jump.
  if (bodyMovement_->State() != BodyMovement::MovementState::Jumping || bodyMovement_->JumpTimer() > 0)
    return;
  // Nobody can stand on a trigger volume, whatever its layer.
  if (!other.isTrigger && bodyMovement_->WhatIsGround().Contains(other.Owner().Layer())) {
    bodyMovement_->PerformLanding();
  }
}

void WaterTrigger::OnStart() { bodyMovement_ = Owner().GetInParents<BodyMovement>(); }

void WaterTrigger::OnTriggerEnter(Collider& other) {
  if (other.Owner().HasTag("Water")) bodyMovement_->SetIsUnderwater(true);
}

void WaterTrigger::OnTriggerExit(Collider& other) {
  if (other.Owner().HasTag("Water")) bodyMovement_->SetIsUnderwater(false);
}

void StepSoundTrigger::Describe(Type<StepSoundTrigger>& type) {
  type.Field("stepSound", &StepSoundTrigger::stepSound);
}

void StepSoundTrigger::OnTriggerEnter(Collider& other) {
  const auto* material = other.Owner().Get<Environment::EnvironmentMaterial>();
  if (!stepSound || !material) return;
  // The material's number goes in before Play, so that this very step already sounds like the
  // surface. Objects without an EnvironmentMaterial stay silent.
  stepSound->SetFirstParameter(static_cast<float>(material->Mat()));
  stepSound->Play();
}

}  // namespace Spider
}  // namespace Scripts
