#pragma once

#include "game/core/script.h"

namespace Engine {
class Rigidbody;
class SoundEmitter;
}  // namespace Engine

namespace Scripts::Environment {

/// A float point: a small collider that remembers at which height it met the water.
class Floater : public Component {
 public:
  static void Describe(Type<Floater>& type);

  float WaterHeight() const { return waterHeight_; }
  bool IsUnderWater() const { return isUnderWater_; }
  float GetDifference() const { return std::abs(GetTransform().Position().y - waterHeight_); }

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  float waterHeight_ = 0;
  bool isUnderWater_ = false;
};

/// A body that bobs and tilts on its float points.
class FloatingObject : public Component {
 public:
  static void Describe(Type<FloatingObject>& type);

  /// Into the water's drag with a splash, or back to the air's.
  void SwitchState(bool value);
  void AddFloater(Floater& newFloater) { floaters_.emplace_back(&newFloater); }

  float underWaterDrag = 1;
  float underWaterAngularDrag = 1;
  float floatingPower = 3;          ///< Force per unit of depth at each float point.
  Ref<Transform> floaterContainer;  ///< Its children are the float points.
  float disableDistance = 100;      ///< At rest further than this from the player, it sleeps.
  Ref<SoundEmitter> waterSplashSound;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;

  Sequence EnableSleeping();
  bool RestsUnseen() const;

  Ref<Rigidbody> rb_;
  std::vector<Ref<Floater>> floaters_;
  Ref<Transform> player_;
  float airDrag_ = 0;
  float airAngularDrag_ = 0;
  bool isUnderWater_ = false;
  bool canSleep_ = false;
};

}  // namespace Scripts::Environment
