/*
 * Makes bodies float by pushing them up at several points. Each Floater notes through trigger
 * events whether it is in water and at what height it went in. FloatingObject collects the
 * floaters on creation, and in each physics step turns their depths into forces, switches drag
 * when the body enters or leaves the water, and lets a resting body far from the player sleep.
 */
#include "game/world/floating_object.h"

#include "engine/audio/sound_emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type.h"
#include "game/core/game_controller.h"
#include "game/spider/body_movement.h"

namespace Scripts::Environment {

ENGINE_TYPE(Floater);
ENGINE_TYPE(FloatingObject);

void Floater::Describe(Type<Floater>& type) {
  type.Property("WaterHeight", &Floater::WaterHeight).Property("IsUnderWater", &Floater::IsUnderWater);
}

void Floater::OnTriggerEnter(Collider& other) {
  if (!other.Owner().HasTag("Water")) return;
  // The floater's own height at the moment of contact stands for the surface, and depth is
  // measured from it.
  waterHeight_ = GetTransform().Position().y;
  isUnderWater_ = true;
}

void Floater::OnTriggerExit(Collider& other) {
  if (other.Owner().HasTag("Water")) isUnderWater_ = false;
}

void FloatingObject::Describe(Type<FloatingObject>& type) {
  type.Field("underWaterDrag", &FloatingObject::underWaterDrag)
      .Field("underWaterAngularDrag", &FloatingObject::underWaterAngularDrag)
      .Field("floatingPower", &FloatingObject::floatingPower)
      .Field("floaterContainer", &FloatingObject::floaterContainer)
      .Field("disableDistance", &FloatingObject::disableDistance)
      .Field("waterSplashSound", &FloatingObject::waterSplashSound)
      .Property("WaterSplashSound", &FloatingObject::waterSplashSound,
                [](FloatingObject& self, SoundEmitter* sound) { self.waterSplashSound = sound; })
      .Property("isUnderWater", &FloatingObject::isUnderWater_)
      .Operation("SwitchState", &FloatingObject::SwitchState)
      .Operation("AddFloater", &FloatingObject::AddFloater);
}

void FloatingObject::OnCreate() {
  rb_ = Owner().Get<Rigidbody>();
  // The body's own drag is kept before anything changes it, so that SwitchState can put it back on
  // leaving the water.
  airDrag_ = rb_->Drag();
  airAngularDrag_ = rb_->AngularDrag();
  for (Transform* child : floaterContainer->Children()) {
    if (auto* floater = child->Owner().Get<Floater>()) AddFloater(*floater);
  }
}

void FloatingObject::OnStart() {
  const auto game = Singletons::GameController::Instance();
  if (game && game->Player()) player_ = game->Player()->Root();
  StartSequence(EnableSleeping());
}

Sequence FloatingObject::EnableSleeping() {
  // A body that has just been created has no speed yet and would count as resting before it had a
  // chance to fall or bob.
  co_await Seconds(1);
  canSleep_ = true;
}

bool FloatingObject::RestsUnseen() const {
  constexpr float kRestingSpeed = 0.01f, kDistanceOfNobody = 10000;
  const float distance =
      player_ ? glm::distance(player_->Position(), GetTransform().Position()) : kDistanceOfNobody;
  return glm::length(rb_->Velocity()) < kRestingSpeed && distance > disableDistance;
}

void FloatingObject::OnPhysicsStep() {
  if (rb_->IsSleeping()) return;
  if (canSleep_ && RestsUnseen()) {
    rb_->Sleep();
    return;
  }

  bool inWater = false;
  for (const Floater* floater : floaters_) {
    if (!floater || !floater->IsUnderWater()) continue;
    // A floater that met the water at height 2 and is now at 1.5 pushes with 0.5 times the power,
    // 1.5 at the default of 3. Pushing at the floater's position is what tilts the body.
    rb_->AddForceAtPosition(kUp * floatingPower * floater->GetDifference(),
                            floater->GetTransform().Position());
    inWater = true;
  }
  // Called on a change only, since each call with true plays the splash. One floater in the water
  // is enough to count as in.
  if (inWater != isUnderWater_) SwitchState(inWater);
}

void FloatingObject::SwitchState(bool value) {
  isUnderWater_ = value;
  rb_->SetDrag(value ? underWaterDrag : airDrag_);
  rb_->SetAngularDrag(value ? underWaterAngularDrag : airAngularDrag_);
  if (value && waterSplashSound) waterSplashSound->Play();
}

}  // namespace Scripts::Environment
